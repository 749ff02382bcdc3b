// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/ErrorNumbers.h"
#include "graph/ExpressionMessage.h"
#include "graph/PupilNotationText.h"

#include <gtest/gtest.h>

namespace {

struct Refusal {
    const char* expression;
    double x;
    std::int16_t feilnr;
    const char* message;
    std::optional<TextSelection> selection;
};

// The engine's words for its number stay as they were; a fault of form adds where it is.
const Refusal Refusals[] = {
    {"2x", 1, 4, "Feilnr = 4\nSavner regnetegn i f(x).\nved tegn 2: «x» – gange skrives med *, som i 2*x",
     TextSelection{1, 1}},
    {"sin(x))", 1, 1, "Feilnr = 1\nSe på parantesbruken i f(x).\nved tegn 7: «)»", TextSelection{6, 1}},
    {"2*x+", 1, 3, "Feilnr = 3\nSavner tall i f(x).\nved tegn 4: «+»", TextSelection{3, 1}},
    {"cot(x)", 1, 2, "Feilnr = 2\nForstår ikke uttrykket if(x).\nved tegn 1: «cot» – funksjonene er sin, cos, tan, "
                  "asin, acos, atan, exp, log, sqr og abs",
     TextSelection{0, 3}},
    {"6÷2", 1, 5, "Feilnr = 5\nTrøbbel med fortegn (÷) i f(x).\nved tegn 2: «÷» – ÷ er fortegnet, som i ÷x; del med "
               "/, som i 6/2",
     TextSelection{1, 1}},
    {"1,2,3*x", 1, 6, "Feilnr = 6\nSkjønner ikke kommabruken i f(x).\nved tegn 4: «,»", TextSelection{3, 1}},
    // A character beyond the first 65,536 is two of a QString's units.
    {"𝑥+2", 1, 2, "Feilnr = 2\nForstår ikke uttrykket if(x).\nved tegn 1: «𝑥»", TextSelection{0, 2}},
    {"𝑥𝑥*2^^3", 1, 2, "Feilnr = 2\nForstår ikke uttrykket if(x).\nved tegn 1: «𝑥»", TextSelection{0, 2}},
    {"æ𝑥*2+(3+)", 1, 3, "Feilnr = 3\nSavner tall i f(x).\nved tegn 9: «)»", TextSelection{9, 1}},
    // A refusal of a value has no place: the form is sound.
    {"log(x)", 0, 14, "Feilnr = 14\nLogaritmeproblem i f(x).", std::nullopt},
    {"1/(x-1)", 1, 12, "Feilnr = 12\nDeling med null i f(x).", std::nullopt},
};

}  // namespace

TEST(ExpressionMessage, NamesThePlaceOfAFaultOfFormAndSelectsIt)
{
    for (const Refusal& r : Refusals) {
        const QString expression = QString::fromUtf8(r.expression);
        const QString message = RefusalAt(expression, r.x, true, QStringLiteral("f(x)"));
        EXPECT_EQ(message, QString::fromUtf8(r.message)) << r.expression;
        EXPECT_EQ(FaultSelection(r.feilnr, expression), r.selection) << r.expression;
    }
}

TEST(ExpressionMessage, AMessageWithoutTheExpressionHasNoPlace)
{
    EXPECT_EQ(ExpressionErrorMessage(ErrorNumber::MissingOperator, QStringLiteral("g(x)")),
              QStringLiteral("Feilnr = 4\nSavner regnetegn i g(x)."));
    EXPECT_FALSE(FaultSelection(ErrorNumber::LogarithmFault, QStringLiteral("2log(0)")));
}

// The box's text goes through the conversion and back without losing a character of it.
TEST(PupilNotationText, ConvertsTheBoxsText)
{
    EXPECT_EQ(PupilNotationToLanguage(QStringLiteral("−x²+4·𝑥")), QStringLiteral("÷x^2+4*x"));
    EXPECT_EQ(PupilNotationToLanguage(QStringLiteral("x+æ")), QStringLiteral("x+æ"));
}
