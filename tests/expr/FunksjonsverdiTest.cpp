// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineCases.h"
#include "expr/ErrorNumbers.h"
#include "expr/Funksjonsverdi.h"

#include <gtest/gtest.h>

namespace {

using namespace EngineCases;

class FunksjonsverdiCase : public testing::TestWithParam<Case> {};

TEST_P(FunksjonsverdiCase, GivesTheValueOrTheErrorNumber)
{
    const Case& c = GetParam();
    Feilnr = 99;  // must be reset by the call
    const double value = Funksjonsverdi(c.expression, c.x, c.radianer);
    EXPECT_EQ(Feilnr, c.error);
    if (c.error == ErrorNumber::None) {
        EXPECT_EQ(value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Reading, FunksjonsverdiCase, testing::ValuesIn(ReadingCases));
INSTANTIATE_TEST_SUITE_P(SignsAndOrder, FunksjonsverdiCase, testing::ValuesIn(SignsAndOrderCases));
INSTANTIATE_TEST_SUITE_P(Functions, FunksjonsverdiCase, testing::ValuesIn(FunctionsCases));
INSTANTIATE_TEST_SUITE_P(SyntaxErrors, FunksjonsverdiCase, testing::ValuesIn(SyntaxErrorsCases));
INSTANTIATE_TEST_SUITE_P(ArithmeticErrors, FunksjonsverdiCase, testing::ValuesIn(ArithmeticErrorsCases));
INSTANTIATE_TEST_SUITE_P(NonFiniteX, FunksjonsverdiCase, testing::ValuesIn(NonFiniteXCases));

}  // namespace

TEST(Feiltekster, TextsOfTheErrorNumbers)
{
    EXPECT_EQ(Feiltekster[0], "");
    EXPECT_EQ(Feiltekster[1], "Se på parantesbruken i ");
    EXPECT_EQ(Feiltekster[2], "Forstår ikke uttrykket i");
    EXPECT_EQ(Feiltekster[5], "Trøbbel med fortegn (÷) i ");
    EXPECT_EQ(Feiltekster[6], "Skjønner ikke kommabruken i ");
    for (int unused : {7, 8, 9, 10, 15})
        EXPECT_EQ(Feiltekster[unused], "") << unused;
    EXPECT_EQ(Feiltekster[17], "Problem med arcuscosinus i ");
    EXPECT_EQ(Feiltekster[ErrorNumber::TooLarge], "Tallet blir for stort i ");
}

TEST(Funksjonsverdi, AnErrorDoesNotOutliveTheNextCall)
{
    Funksjonsverdi("1/0", 0, Rad);
    ASSERT_EQ(Feilnr, ErrorNumber::DivisionByZero);
    EXPECT_EQ(Funksjonsverdi("sqr(x)", 4, Rad), 2);
    EXPECT_EQ(Feilnr, ErrorNumber::None);
}
