// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A value rounded to a count of significant digits, as decimal digits and an exponent:
// value = 0.d1d2d3... x 10^(exponent + 1), with trailing zeros removed.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // at least one digit, "0" for zero
    int exponent = 0;    // the power of ten of the first digit
};

DecimalDigits RoundToDigits(double value, int significant)
{
    DecimalDigits result;
    result.negative = std::signbit(value) && value != 0.0;
    if (value == 0.0) {
        result.digits = "0";
        return result;
    }
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, significant - 1);
    (void)ec;
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto ePos = text.find('e');
    for (char c : text.substr(0, ePos))
        if (IsDigit(c))
            result.digits += c;
    int exponent = 0;
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    result.exponent = exponent;
    while (result.digits.size() > 1 && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// The common body of NumberText and LocaleText.
std::string FormatShortest(double value, int significant, char point, bool zeroBeforePoint)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const DecimalDigits d = RoundToDigits(value, significant);
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= significant || d.exponent < -5) {
        out += d.digits[0];
        if (count > 1) {
            out += point;
            out += d.digits.substr(1);
        }
        const int magnitude = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (d.exponent < 0) {
        if (zeroBeforePoint)
            out += '0';
        out += point;
        out += std::string(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
    } else {
        const int whole = d.exponent + 1;
        if (count <= whole) {
            out += d.digits + std::string(static_cast<std::size_t>(whole - count), '0');
        } else {
            out += d.digits.substr(0, static_cast<std::size_t>(whole));
            out += point;
            out += d.digits.substr(static_cast<std::size_t>(whole));
        }
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Reads a double from "." text in from_chars form; out-of-range magnitudes are faults when
// large and zero when small.
double ReadDecimal(std::string_view text)
{
    double value = 0.0;
    const char* first = text.data();
    const bool negative = !text.empty() && text.front() == '-';
    auto [ptr, ec] = std::from_chars(first, first + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched here; tell overflow from underflow by the exponent.
        const auto ePos = text.find_first_of("eE");
        const bool tiny = ePos != std::string_view::npos && ePos + 1 < text.size() && text[ePos + 1] == '-';
        if (tiny)
            return negative ? -0.0 : 0.0;
        throw ConversionFault("tallet er for stort");
    }
    if (ec != std::errc() || ptr != first + text.size())
        throw ConversionFault("ikke et tall");
    return value;
}

// Reads an optional sign and digits with at most one `point` from position i, appending them
// to `out` with "." as the point. Returns whether a digit was read.
bool ScanMantissa(std::string_view text, std::size_t& i, char point, std::string& out)
{
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            out += '-';
        ++i;
    }
    bool digits = false;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = true;
            out += c;
        } else if (c == point && !pointSeen) {
            pointSeen = true;
            out += '.';
        } else {
            break;
        }
    }
    return digits;
}

bool IsExponentMark(std::string_view text, std::size_t i)
{
    return i < text.size() && (text[i] == 'E' || text[i] == 'e');
}

// Reads an exponent mark, an optional sign and digits from position i. Only when digits follow
// is anything taken: then it is appended to `out` and i moves past it.
bool ScanExponent(std::string_view text, std::size_t& i, std::string& out)
{
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        exponent += text[j++];
    const std::size_t firstDigit = j;
    while (j < text.size() && IsDigit(text[j]))
        exponent += text[j++];
    if (j == firstDigit)
        return false;
    out += exponent;
    i = j;
    return true;
}

// Checks the locale form (sign, digits with at most one ",", optional exponent with digits)
// and rewrites it with "." for from_chars; an empty text when the form is wrong.
std::string LocaleFormToDecimal(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    if (!ScanMantissa(text, i, ',', out))
        return {};
    if (IsExponentMark(text, i) && !ScanExponent(text, i, out))
        return {};
    return i == text.size() ? out : std::string{};
}

std::int16_t RoundToInteger(double value)
{
    if (!std::isfinite(value))
        throw ConversionFault("utenfor heltallsområdet");
    const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
    if (rounded < -32768.0 || rounded > 32767.0)
        throw ConversionFault("utenfor heltallsområdet");
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

double ToNumberLocale(std::string_view text)
{
    const std::string decimal = LocaleFormToDecimal(TrimBlanks(text));
    if (decimal.empty())
        throw ConversionFault("ikke et tall");
    return ReadDecimal(decimal);
}

bool IsLocaleNumber(std::string_view text)
{
    try {
        ToNumberLocale(text);
        return true;
    } catch (const ConversionFault&) {
        return false;
    }
}

double LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::string number;
    if (!ScanMantissa(text, i, '.', number))
        return 0.0;
    // The exponent counts only when digits follow it: '2E' and '2E+' read as 2.
    if (IsExponentMark(text, i))
        ScanExponent(text, i, number);
    return ReadDecimal(number);
}

std::string NumberText(double value, int digits)
{
    std::string text = FormatShortest(value, digits, '.', false);
    if (text.front() != '-')
        text.insert(text.begin(), ' ');
    return text;
}

std::string LocaleText(double value, int digits)
{
    return FormatShortest(value, digits, ',', true);
}

namespace {

std::string FixedDigits(double value, int decimals)
{
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                   decimals);
    (void)ec;
    return std::string(buffer.data(), end);
}

// The value lies exactly halfway between two values of `decimals` places: its digits beyond them
// are a 5 and zeros (far enough for every double that is no tie to show another digit).
bool IsTie(double value, int decimals)
{
    const std::string longer = FixedDigits(value, decimals + 25);
    const std::string beyond = longer.substr(longer.size() - 25);
    return beyond.front() == '5' && beyond.find_first_not_of('0', 1) == std::string::npos;
}

}  // namespace

std::string DecimalText(double value, int decimals)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    // Halves round away from zero, as in school: 2,5 to 3 and -0,125 to -0,13.
    if (IsTie(value, decimals))
        value = std::nextafter(value, value < 0 ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity());
    std::string text = FixedDigits(value, decimals);
    if (const auto point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = ',';
    }
    return text == "-0" ? "0" : text;
}

std::string FormatNumber(double value, std::string_view pattern)
{
    const auto point = pattern.find('.');
    const auto e = pattern.find('E');
    const int decimals = static_cast<int>(e - point - 1);
    const int exponentWidth = static_cast<int>(pattern.size() - e - 2);
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const DecimalDigits d = RoundToDigits(value, decimals + 1);
    std::string mantissa = d.digits;
    mantissa.resize(static_cast<std::size_t>(decimals + 1), '0');
    std::string out = d.negative ? "-" : "";
    out += mantissa[0];
    out += ',';
    out += mantissa.substr(1);
    std::string exponent = std::to_string(std::abs(d.exponent));
    if (static_cast<int>(exponent.size()) < exponentWidth)
        exponent.insert(0, static_cast<std::size_t>(exponentWidth) - exponent.size(), '0');
    out += d.exponent < 0 ? "E-" : "E+";
    out += exponent;
    return out;
}

std::string IntegerText(std::int16_t value)
{
    return std::to_string(value);
}

std::int16_t ToInteger(double value)
{
    return RoundToInteger(value);
}

std::int16_t ToInteger(std::string_view text)
{
    return RoundToInteger(ToNumberLocale(text));
}
