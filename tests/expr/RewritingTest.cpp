// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Rewriting.h"

#include <gtest/gtest.h>

TEST(WorkingText, RewritesTypedTextIntoTheInternalAlphabet)
{
    struct Case {
        const char* typed;
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {"x^2-1", 2, "(2)^2m1"},
        {"÷X", 2, "-1*(2)"},
        {"÷X", -2, "-1*(-2)"},
        {"÷(X+1)", 2, "-1*((2)p1)"},
        {"÷PI", 0, "-1*(3.14159265358979)"},
        {"-X", 2, "m(2)"},
        {"+X", 2, "p(2)"},
        {"Exp(x)", 2, "exP((2))"},
        {"EXP(X)", 2, "exP((2))"},
        {"exp(x)", 2, "exP((2))"},
        {"E X P(X)", 2, "exP((2))"},
        {"pi/2", 0, "(3.14159265358979)/2"},
        {"2 3", 0, "23"},
        {"2,5*2.5", 0, "2.5*2.5"},
        {"2E÷3", 0, "2E-3"},
        {"x", 0.5, "(.5)"},
        {"x", -0.5, "(-.5)"},
        {"x", 1e-20, "(1E-20)"},
        {"x", 1e20, "(1E+20)"},
        {"asin(x)/sqr(x)", 1, "ASIN((1))/SQR((1))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkingText(c.typed, c.x), c.expected) << c.typed << " at " << c.x;
}

TEST(WorkingText, UpperCasesOnlyAsciiLetters)
{
    // A long s or a dotless i must not turn into the S or I of a function name, and the
    // bytes of "æ", "ß" and "÷" must come through the upper-casing untouched.
    EXPECT_EQ(WorkingText("ſin(x)", 2), "ſIN((2))");
    EXPECT_EQ(WorkingText("sıN(x)", 2), "SıN((2))");
    EXPECT_EQ(WorkingText("æ÷ß", 2), "æ-ß");
}

TEST(AngleFactor, OneInRadiansFifteenDigitPiOver180InDegrees)
{
    EXPECT_EQ(AngleFactor(1), 1.0);
    EXPECT_EQ(AngleFactor(-1), 1.0);
    EXPECT_EQ(AngleFactor(0), 3.14159265358979 / 180.0);
}
