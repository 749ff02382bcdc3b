// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between text and numbers. The program always writes the decimal comma for the
// user and "." inside the engine and the files, whatever the machine's locale: these routines
// never consult the C or Qt locale. Texts are UTF-8; positions in them are the callers' business.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is no number in the expected form or a value is out of range.
class ConversionFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole text with "," as the decimal point: blanks around it, an optional sign,
// digits, an optional exponent ('-3,5', '1,5E3'). Raises ConversionFault for anything else,
// empty text included, and for magnitudes beyond a double.
double ToNumberLocale(std::string_view text);

// True exactly when ToNumberLocale would succeed.
bool IsLocaleNumber(std::string_view text);

// The number at the start of a text, with "." as the point: leading blanks skipped, optional
// sign, digits, optional exponent "E" with optionally signed digits. Stops at the first
// character that cannot continue the number; 0 when no digit stands there. A number too large
// for a double raises ConversionFault; one too small reads as 0.
double LeadingNumber(std::string_view text);

// "." as the point, at most `digits` significant digits (15 for doubles, 7 for singles),
// a leading blank for values >= 0, no zero before the point (' .5'), and the exponent form
// with a signed exponent of at least two digits for very large or small magnitudes (' 1E+20').
std::string NumberText(double value, int digits = 15);

// As NumberText, but "," as the point, no leading blank and a zero before the point ('0,5').
std::string LocaleText(double value, int digits = 15);

// The value rounded to `decimals` places after the point (0 to 17), halves away from zero, with "," as the point, no
// trailing zeros, no point without decimals and never '-0'; no exponent form.
std::string DecimalText(double value, int decimals);

// Patterns "0.000E+00" and "0." + zeros + "E+000": one digit, ",", the fixed decimals,
// "E", the exponent's sign and as many exponent digits as the pattern has zeros after "E+".
std::string FormatNumber(double value, std::string_view pattern);

// Digits with "-" for negatives, no blank.
std::string IntegerText(std::int16_t value);

// Rounds half to even to a 16-bit integer; outside -32768..32767 it raises ConversionFault.
std::int16_t ToInteger(double value);
// The locale's reading of the text (ToNumberLocale), then rounded as above.
std::int16_t ToInteger(std::string_view text);
