// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/ErrorNumbers.h"
#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <gtest/gtest.h>

#include <string>

// Positions count from 1. For example, pos 2 with count 3 on "abcdef" removes "bcd" and gives "a"
// + "XY" + "ef". A position past the end keeps the whole text and appends ny.
TEST(Erstatt, ReplacesCountedCharactersAndKeepsTheRest)
{
    struct Case {
        const char* tekst;
        std::size_t pos;
        std::size_t antall;
        const char* ny;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdef", 2, 3, "XY", "aXYef"},
        {"abc", 1, 0, "Z", "Zabc"},      // nothing removed: an insertion
        {"abc", 2, 10, "Z", "aZ"},       // a count past the end takes the rest
        {"abc", 4, 1, "Z", "abcZ"},      // right after the end: appended
        {"abc", 9, 2, "Z", "abcZ"},      // beyond the end: the whole text, then ny
        {"(2)^2", 1, 3, "2", "2^2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Erstatt(c.tekst, c.pos, c.antall, c.ny), c.expected) << c.tekst << " " << c.pos;
}

// Positions 1 to 5 hold p, m, *, / and ^. The rewriting turns typed + and - into p and m. Capital
// P, the raw signs and E are not operators. Positions 0 and size+1 give false rather than a fault.
TEST(ErRegnetegn, OnlyTheFiveInternalOperators)
{
    const std::string text = "pm*/^P+-(E";
    for (std::size_t pos = 1; pos <= 5; ++pos)
        EXPECT_TRUE(ErRegnetegn(text, pos)) << pos;
    for (std::size_t pos = 6; pos <= text.size(); ++pos)
        EXPECT_FALSE(ErRegnetegn(text, pos)) << text[pos - 1];
    EXPECT_FALSE(ErRegnetegn(text, 0));
    EXPECT_FALSE(ErRegnetegn(text, text.size() + 1));
}

// + and - count as number characters because a number may carry a sign, as in 1E-5. Lower-case e,
// p and m do not. A position past the end gives false.
TEST(ErTalltegn, DigitsPointSignsAndCapitalE)
{
    const std::string numberCharacters = "0123456789.-+E";
    for (std::size_t pos = 1; pos <= numberCharacters.size(); ++pos)
        EXPECT_TRUE(ErTalltegn(numberCharacters, pos)) << numberCharacters[pos - 1];
    const std::string others = "epm*/^()X ,/:";
    for (std::size_t pos = 1; pos <= others.size(); ++pos)
        EXPECT_FALSE(ErTalltegn(others, pos)) << others[pos - 1];
    EXPECT_FALSE(ErTalltegn("1", 2));
}

// The result is the length of the number that starts at start, and feilnr reports a malformed one.
// For example, "2E3E4p1" reads "2E3E4" and stops at p, for length 5 with no error. "5-3" stops
// after 1 with SignInsideNumber. "m2" gives 0 because m is no number character, and start 3 on
// "12" is past the end.
TEST(Tallengde, CountsTheNumberAndReportsMalformedOnes)
{
    struct Case {
        const char* tekst;
        std::size_t start;
        int length;
        std::int16_t error;
    };
    const Case cases[] = {
        {"5-3", 1, 1, ErrorNumber::SignInsideNumber},
        {"1E-5", 1, 4, ErrorNumber::None},
        {"1.2.3", 1, 3, ErrorNumber::SecondPoint},
        {".", 1, 1, ErrorNumber::MissingNumber},
        {"-", 1, 1, ErrorNumber::MissingNumber},
        {"-.", 1, 2, ErrorNumber::MissingNumber},
        {"-.5", 1, 3, ErrorNumber::None},
        {"m2", 1, 0, ErrorNumber::None},
        {"2E3E4p1", 1, 5, ErrorNumber::None},
        {"2*-3", 3, 2, ErrorNumber::None},
        {"1E+20^2", 1, 5, ErrorNumber::None},
        {"SIN.5", 4, 2, ErrorNumber::None},
        {"12", 3, 0, ErrorNumber::None},
    };
    for (const Case& c : cases) {
        std::int16_t feilnr = ErrorNumber::None;
        EXPECT_EQ(Tallengde(c.tekst, c.start, feilnr), c.length) << c.tekst;
        EXPECT_EQ(feilnr, c.error) << c.tekst;
    }
}

// Tallengde only ever sets feilnr, so an error from an earlier step survives a well-formed number.
TEST(Tallengde, NeverClearsAnEarlierError)
{
    std::int16_t feilnr = ErrorNumber::DivisionByZero;
    EXPECT_EQ(Tallengde("25", 1, feilnr), 2);
    EXPECT_EQ(feilnr, ErrorNumber::DivisionByZero);
}

// A length of 32767 still fits a 16-bit count. One more character throws ConversionFault instead
// of returning.
TEST(Tallengde, NumberLongerThanASixteenBitCountIsAFault)
{
    std::int16_t feilnr = ErrorNumber::None;
    EXPECT_EQ(Tallengde(std::string(32767, '7'), 1, feilnr), 32767);
    EXPECT_THROW(Tallengde(std::string(32768, '7'), 1, feilnr), ConversionFault);
}

// Rounds to 15 significant digits with no leading zero before the point. -0 becomes "0", and 0.1 +
// 0.2 rounds to ".3". 123456789012345.6 rounds up to ...346, and exponents get a sign and two
// digits.
TEST(TallTekst, FifteenDigitsWithoutBlanks)
{
    const std::pair<double, const char*> cases[] = {
        {2.0, "2"},
        {0.5, ".5"},
        {-0.25, "-.25"},
        {-0.0, "0"},
        {0.1 + 0.2, ".3"},
        {1.0 / 3.0, ".333333333333333"},
        {123456789012345.6, "123456789012346"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {3.14159265358979, "3.14159265358979"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TallTekst(value), expected) << value;
}
