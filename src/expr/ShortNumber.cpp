// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/ShortNumber.h"

#include "platform/Conversions.h"

// The character after 'E' is read as the exponent's sign, and its digits start one further on:
// '1,5E-07' with '÷' becomes '1,5E÷7', and a '+' is dropped.
std::string ShortMagnitudeText(double magnitude, std::string_view negativeSign)
{
    std::string text = LocaleText(magnitude, ShortDigits);
    const auto mark = text.find('E');
    if (mark == std::string::npos)
        return text;
    const std::string sign = text[mark + 1] == '-' ? std::string(negativeSign) : std::string();
    const auto digits = text.find_first_not_of('0', mark + 2);
    return text.substr(0, mark + 1) + sign + text.substr(digits);
}
