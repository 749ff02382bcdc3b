// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Funksjonsverdi.h"

#include "expr/ErrorNumbers.h"
#include "expr/GroupReduction.h"
#include "expr/Rewriting.h"
#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <exception>
#include <utility>

thread_local std::int16_t Feilnr = ErrorNumber::None;

namespace {

double Fail(std::int16_t errorNumber)
{
    Feilnr = errorNumber;
    return 0.0;
}

// Reduces the innermost, leftmost group and puts its value in its place until one number is left.
double Reduce(std::string text, double angleFactor)
{
    // Nothing before the last group's "(" can hold a ")", so the search for the next one starts there.
    std::size_t searchFrom = 0;
    for (;;) {
        const std::size_t close = text.find(')', searchFrom);
        if (close == std::string::npos) {
            if (text.find('(') != std::string::npos)
                return Fail(ErrorNumber::Brackets);
            if (!ReduceGroup(text, angleFactor))
                return 0.0;
            return LeadingNumber(text);
        }
        const std::size_t open = text.rfind('(', close);
        if (open == std::string::npos)
            return Fail(ErrorNumber::Brackets);
        std::string group = text.substr(open + 1, close - open - 1);
        if (!ReduceGroup(group, angleFactor))
            return 0.0;
        if (!NeighboursAllowed(text, open + 1, close + 1))
            return Fail(ErrorNumber::MissingOperator);
        text = Erstatt(std::move(text), open + 1, close - open + 1, group);
        searchFrom = open;
    }
}

}  // namespace

double Funksjonsverdi(const std::string& uttrykk, double x, std::int16_t radianer) noexcept
{
    try {
        std::string text = WorkingText(uttrykk, x);
        const double angleFactor = AngleFactor(radianer);
        Feilnr = ErrorNumber::None;
        return Reduce(std::move(text), angleFactor);
    } catch (const std::exception&) {
        // A number too large or too long to read: the one fault that is raised rather than returned.
        return Fail(ErrorNumber::TooLarge);
    }
}
