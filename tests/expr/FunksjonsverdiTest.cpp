// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineCases.h"
#include "expr/ErrorNumbers.h"
#include "expr/Funksjonsverdi.h"

#include <gtest/gtest.h>

namespace {

using namespace EngineCases;

// Runs one engine case per instance; each table of EngineCases gets its own suite below.
class FunksjonsverdiCase : public testing::TestWithParam<Case> {};

TEST_P(FunksjonsverdiCase, GivesTheValueOrTheErrorNumber)
{
    const Case& c = GetParam();
    // The engine reads x through the text, so the tables' x and expected values already carry 15
    // digits.
    const Evaluation evaluation = Funksjonsverdi(c.expression, c.x, c.radianer);
    EXPECT_EQ(evaluation.Feilnr, c.error);
    // Cases built by Error hold 0.0 as their value, so the value is compared only when no error is
    // expected; the comparison is exact, since every result is rounded to 15 digits.
    if (c.error == ErrorNumber::None) {
        EXPECT_EQ(evaluation.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Reading, FunksjonsverdiCase, testing::ValuesIn(ReadingCases));
INSTANTIATE_TEST_SUITE_P(SignsAndOrder, FunksjonsverdiCase, testing::ValuesIn(SignsAndOrderCases));
INSTANTIATE_TEST_SUITE_P(Functions, FunksjonsverdiCase, testing::ValuesIn(FunctionsCases));
INSTANTIATE_TEST_SUITE_P(SyntaxErrors, FunksjonsverdiCase, testing::ValuesIn(SyntaxErrorsCases));
INSTANTIATE_TEST_SUITE_P(ArithmeticErrors, FunksjonsverdiCase, testing::ValuesIn(ArithmeticErrorsCases));
INSTANTIATE_TEST_SUITE_P(NonFiniteX, FunksjonsverdiCase, testing::ValuesIn(NonFiniteXCases));

}  // namespace

// Feiltekster is indexed by error number and compared to the exact text, trailing blank included,
// which text 2 lacks. Numbers with no text, and 0, give an empty string.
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

// Each evaluation keeps its own error number, whatever is evaluated after it.
TEST(Funksjonsverdi, AnErrorBelongsToItsOwnEvaluation)
{
    // All three calls are made before anything is checked, so an error number left over from one
    // call to the next would show in the second or third result.
    const Evaluation failed = Funksjonsverdi("1/0", 0, Rad);
    const Evaluation good = Funksjonsverdi("sqr(x)", 4, Rad);
    const Evaluation failedAgain = Funksjonsverdi("log(x)", 0, Rad);
    EXPECT_EQ(failed.Feilnr, ErrorNumber::DivisionByZero);
    EXPECT_EQ(good.Feilnr, ErrorNumber::None);
    EXPECT_EQ(good.value, 2);
    EXPECT_EQ(failedAgain.Feilnr, ErrorNumber::LogarithmFault);
}
