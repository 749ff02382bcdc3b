// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TextOperations.h"

#include "expr/ErrorNumbers.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <limits>

char CharAt(std::string_view tekst, std::size_t pos)
{
    return pos >= 1 && pos <= tekst.size() ? tekst[pos - 1] : '\0';
}

std::string Erstatt(std::string tekst, std::size_t pos, std::size_t antall, std::string_view ny)
{
    // A pos beyond the end clamps the start to the end, so ny is appended there; replace takes
    // only as many characters as remain.
    const std::size_t start = std::min(pos - 1, tekst.size());
    tekst.replace(start, antall, ny);
    return tekst;
}

bool ErRegnetegn(std::string_view tekst, std::size_t pos)
{
    switch (CharAt(tekst, pos)) {
    case 'p':
    case 'm':
    case '*':
    case '/':
    case '^':
        return true;
    default:
        return false;
    }
}

bool ErTalltegn(std::string_view tekst, std::size_t pos)
{
    const char c = CharAt(tekst, pos);
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E';
}

// Counts while ErTalltegn holds, and a '-' after the first character is allowed only right after
// 'E'. E.g. '3-4' stops at the '-' with n = 1 and error 5, while '-.' gives n = 2 and error 3;
// otherwise feilnr keeps the value it had.
std::int16_t Tallengde(std::string_view tekst, std::size_t start, std::int16_t& feilnr)
{
    std::int16_t n = 0;
    bool point = false;
    for (std::size_t p = start; ErTalltegn(tekst, p); ++p) {
        const char c = CharAt(tekst, p);
        if (n > 0 && c == '-' && CharAt(tekst, p - 1) != 'E') {
            feilnr = ErrorNumber::SignInsideNumber;
            break;
        }
        if (c == '.') {
            if (point) {
                feilnr = ErrorNumber::SecondPoint;
                break;
            }
            point = true;
        }
        // Stops before ++n could overflow the 16-bit count.
        if (n == std::numeric_limits<std::int16_t>::max())
            throw ConversionFault("tallet er for langt");
        ++n;
    }
    const char first = CharAt(tekst, start);
    if (n == 1 && (first == '.' || first == '-'))
        feilnr = ErrorNumber::MissingNumber;
    if (n == 2 && first == '-' && CharAt(tekst, start + 1) == '.')
        feilnr = ErrorNumber::MissingNumber;
    return n;
}

// NumberText's leading and trailing blanks are cut; an empty or all-blank text gives an empty
// string.
std::string TallTekst(double verdi)
{
    std::string text = NumberText(verdi);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
