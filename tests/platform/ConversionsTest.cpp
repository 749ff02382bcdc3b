// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Conversions.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

// Fifteen significant digits drop the binary error of 0.1 + 0.2, giving .3. A positive value gets
// a blank where a minus would go. 123456789012345 fits in 15 digits, but 1e15 needs 16 and
// switches to the exponent form with a sign and two exponent digits.
TEST(NumberText, WritesFifteenDigitsWithLeadingBlankAndNoZeroBeforePoint)
{
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .333333333333333"},
        {0.0, " 0"},
        {2.5, " 2.5"},
        {-0.25, "-.25"},
        {-3.5, "-3.5"},
        {16.3, " 16.3"},
        {123456789012345.0, " 123456789012345"},
        {1e20, " 1E+20"},
        {1e15, " 1E+15"},
        {-1.5e-7, "-1.5E-07"},
        {1e-20, " 1E-20"},
        {0.00001, " .00001"},
        {3.14159265358979, " 3.14159265358979"},
        {2.0 / 3.0 * 1e-3, " .000666666666666667"},
        {1.5e-6, " 1.5E-06"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NumberText(value), expected) << value;
}

TEST(NumberText, SinglePrecisionKeepsSevenDigits)
{
    // The float nearest 2.3 is 2.2999999…, which rounds back to 2.3 at 7 digits. 12345678 needs 8
    // digits and so goes to the exponent form.
    EXPECT_EQ(NumberText(static_cast<float>(2.3), 7), " 2.3");
    EXPECT_EQ(NumberText(static_cast<float>(-0.1), 7), "-.1");
    EXPECT_EQ(NumberText(12345678.0f, 7), " 1.234568E+07");
}

TEST(LocaleText, WritesDecimalCommaAndZeroBeforePoint)
{
    const std::pair<double, const char*> cases[] = {
        {2.5, "2,5"}, {0.5, "0,5"}, {-0.5, "-0,5"}, {-3.5, "-3,5"}, {16.3, "16,3"},
        {1.0, "1"}, {0.1 * 3, "0,3"}, {1e20, "1E+20"}, {-1.5e-7, "-1,5E-07"}, {59.4, "59,4"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(LocaleText(value), expected) << value;
}

// Halves round away from zero, as 2.5 → 3, 12.5 → 13 and −0.125 → −0,13, which are exact in
// binary. −0.004 rounds to zero and is written 0, not −0.
TEST(DecimalText, RoundsHalvesAwayFromZeroWithoutTrailingZerosOrMinusZero)
{
    const std::tuple<double, int, const char*> cases[] = {
        {1.41421356, 2, "1,41"}, {1.41421356, 0, "1"},   {2.5, 3, "2,5"},         {-0.004, 2, "0"},
        {-0.006, 2, "-0,01"},    {1.0 / 3, 10, "0,3333333333"}, {0.0000012, 10, "0,0000012"},
        {1234567.126, 2, "1234567,13"}, {-3.0, 4, "-3"}, {1e-300, 10, "0"}, {2.5, 0, "3"},
        {12.5, 0, "13"},         {-0.125, 2, "-0,13"}, {0.375, 2, "0,38"}, {-0.5, 0, "-1"},
    };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(DecimalText(value, decimals), expected) << value << " " << decimals;
}

TEST(ToNumberLocale, ReadsTheLocaleFormOnly)
{
    EXPECT_DOUBLE_EQ(ToNumberLocale("16,3"), 16.3);
    EXPECT_DOUBLE_EQ(ToNumberLocale(" -3,5 "), -3.5);
    EXPECT_DOUBLE_EQ(ToNumberLocale("1,5E3"), 1500.0);
    EXPECT_DOUBLE_EQ(ToNumberLocale("2E-3"), 0.002);
    EXPECT_DOUBLE_EQ(ToNumberLocale(",5"), 0.5);
    EXPECT_DOUBLE_EQ(ToNumberLocale("+4"), 4.0);
    // Rejected: a point instead of a comma, U+2212 as the sign, a blank after the sign, an
    // unfinished exponent, overflow (1E999) and the words inf and nan.
    for (const char* bad : {"", " ", "abc", "2.5", "1,2,3", "2E", "1E999", "−3", "3x", "inf", "nan", "- 3"})
        EXPECT_FALSE(IsLocaleNumber(bad)) << bad;
    EXPECT_THROW(ToNumberLocale("abc"), ConversionFault);
    // Underflow is not a fault; it reads as 0, unlike overflow.
    EXPECT_EQ(ToNumberLocale("1E-999"), 0.0);
}

// 2E and 2E+ stop before the unfinished exponent and give 2. A text with no digits gives 0. 1e-400
// underflows to 0, while 1E400 throws.
TEST(LeadingNumber, StopsAtTheFirstCharacterThatCannotContinue)
{
    const std::pair<const char*, double> cases[] = {
        {"2.5p3", 2.5}, {"m2", 0.0}, {"", 0.0}, {"  -.5*2", -0.5}, {"2E3E4", 2000.0},
        {"1E+20)", 1e20}, {"1.5E-07", 1.5e-7}, {"2E", 2.0}, {"2E+", 2.0}, {"E", 0.0},
        {"-", 0.0}, {".", 0.0}, {"3.", 3.0}, {"1e-400", 0.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LeadingNumber(text), expected) << text;
    EXPECT_THROW(LeadingNumber("1E400"), ConversionFault);
}

TEST(FormatNumber, WritesMantissaAndFixedExponent)
{
    EXPECT_EQ(FormatNumber(1.65, "0.000E+00"), "1,650E+00");
    EXPECT_EQ(FormatNumber(0.0416666, "0.000E+00"), "4,167E-02");
    // 9.9996 rounds to 10,000, so the mantissa is brought back to 1,000 and the exponent rises to
    // +01.
    EXPECT_EQ(FormatNumber(9.9996, "0.000E+00"), "1,000E+01");
    EXPECT_EQ(FormatNumber(0.0, "0.000E+00"), "0,000E+00");
    // The number of zeros after E± fixes the exponent width, and the zeros after the point fix the
    // mantissa digits.
    EXPECT_EQ(FormatNumber(-2.346, "0.00E+000"), "-2,35E+000");
    EXPECT_EQ(FormatNumber(987.0, "0.0E+000"), "9,9E+002");
    EXPECT_EQ(FormatNumber(1e-120, "0.0E+000"), "1,0E-120");
}

// Rounds half to even and accepts only −32768…32767. 32767.4 → 32767 passes, but 32767.5 rounds to
// 32768 and faults. "2,5" is read in the locale form and then rounded to even, giving 2.
TEST(ToInteger, RoundsHalfToEvenAndFaultsOutsideSixteenBits)
{
    const std::pair<double, int> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.49, 0}, {-32768.0, -32768}, {32767.4, 32767}, {1.5, 2},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ToInteger(value), expected) << value;
    EXPECT_EQ(ToInteger("12"), 12);
    EXPECT_EQ(ToInteger("2,5"), 2);
    EXPECT_THROW(ToInteger(32767.5), ConversionFault);
    EXPECT_THROW(ToInteger(-32769.0), ConversionFault);
    EXPECT_THROW(ToInteger(std::numeric_limits<double>::quiet_NaN()), ConversionFault);
    EXPECT_THROW(ToInteger("abc"), ConversionFault);
    EXPECT_EQ(IntegerText(-3), "-3");
    EXPECT_EQ(IntegerText(6), "6");
}

TEST(Random, GivesValuesInTheUnitIntervalAndTakesAnInjectedSource)
{
    SeedRandom();
    for (int i = 0; i < 1000; ++i) {
        const double v = NextRandom();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    // A source returning 0.25 replaces the generator. The empty function at the end resets it so
    // the constant does not stay for later tests.
    InjectRandomSource([] { return 0.25; });
    EXPECT_EQ(NextRandom(), 0.25);
    InjectRandomSource({});
}
