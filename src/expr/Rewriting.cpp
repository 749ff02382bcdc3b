// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Rewriting.h"

#include "expr/TextOperations.h"

namespace {

// Only ASCII letters: no other character may turn into a letter of the language.
std::string UpperCaseAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// One left-to-right pass; none of the replacements creates a new occurrence of its own pattern.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    auto found = text.find(from);
    if (found == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (; found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start);
    text = std::move(result);
}

std::string InParentheses(double value)
{
    return "(" + TallTekst(value) + ")";
}

}  // namespace

std::string WorkingText(std::string_view uttrykk, double x)
{
    std::string text = UpperCaseAscii(uttrykk);
    ReplaceAll(text, " ", "");
    ReplaceAll(text, ",", ".");
    ReplaceAll(text, "+", "p");
    ReplaceAll(text, "-", "m");
    ReplaceAll(text, "÷", "-");
    ReplaceAll(text, "EXP", "exP");
    if (text.find('X') != std::string::npos)  // x's text is written only when it is needed
        ReplaceAll(text, "X", InParentheses(x));
    static const std::string pi = InParentheses(FifteenDigitPi);
    ReplaceAll(text, "PI", pi);
    ReplaceAll(text, "-(", "-1*(");
    return text;
}

double AngleFactor(std::int16_t radianer)
{
    return radianer != 0 ? 1.0 : FifteenDigitPi / 180.0;
}
