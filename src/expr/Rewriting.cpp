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
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start);
    return result;
}

std::string InParentheses(double value)
{
    return "(" + TallTekst(value) + ")";
}

}  // namespace

std::string WorkingText(std::string_view uttrykk, double x)
{
    std::string text = UpperCaseAscii(uttrykk);
    text = ReplaceAll(text, " ", "");
    text = ReplaceAll(text, ",", ".");
    text = ReplaceAll(text, "+", "p");
    text = ReplaceAll(text, "-", "m");
    text = ReplaceAll(text, "÷", "-");
    text = ReplaceAll(text, "EXP", "exP");
    text = ReplaceAll(text, "X", InParentheses(x));
    text = ReplaceAll(text, "PI", InParentheses(FifteenDigitPi));
    return ReplaceAll(text, "-(", "-1*(");
}

double AngleFactor(std::int16_t radianer)
{
    return radianer != 0 ? 1.0 : FifteenDigitPi / 180.0;
}
