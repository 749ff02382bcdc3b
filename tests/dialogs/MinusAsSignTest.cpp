// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/FInput.h"
#include "dialogs/MinusAsSign.h"
#include "expr/Funksjonsverdi.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each call starts a fresh box with the sign entry installed and types the keys one by one at the
// end of the text, so each minus is judged by what was typed before it.
QString Typed(const char* keys)
{
    QLineEdit box;
    EnterMinusAsSign(box);
    QTest::keyClicks(&box, QString::fromUtf8(keys));
    return box.text();
}

TEST(MinusAsSignTest, AMinusWhereOnlyASignCanStandIsEnteredAsTheNegativeSign)
{
    // A minus at the start, after an operator, an opening parenthesis, a space or an exponent
    // letter becomes ÷; after a number, a name or a closing parenthesis it stays, and "x--1" shows
    // that a minus right after a minus stays too.
    const std::pair<const char*, const char*> cases[] = {
        {"-x^2+4", "÷x^2+4"},
        {"-0,52*x+4,76", "÷0,52*x+4,76"},
        {"2*-x", "2*÷x"},
        {"x/-2", "x/÷2"},
        {"2^-x", "2^÷x"},
        {"2^(-x)", "2^(÷x)"},
        {"exp( -x)", "exp( ÷x)"},
        {" - 3", " ÷ 3"},
        {"2E-3", "2E÷3"},
        {"1,5e-2*x", "1,5e÷2*x"},
        {"x-1", "x-1"},
        {"3-x-2", "3-x-2"},
        {"(x+1)-(x-1)", "(x+1)-(x-1)"},
        {"exp(x)-1", "exp(x)-1"},
        {"pi-e", "pi-e"},
        {"x--1", "x--1"},
    };
    for (const auto& [keys, expected] : cases)
        EXPECT_EQ(Typed(keys), QString::fromUtf8(expected)) << keys;
}

TEST(MinusAsSignTest, TheEnteredTextMeansWhatThePupilMeant)
{
    // Worked: "-x^2+4" at x = 1 must give 3 and not 5, so the sign applies to x^2 and not to x
    // alone; "2^(-x)" at x = 2 gives 2^-2 = 0.25.
    const std::tuple<const char*, double, double> cases[] = {
        {"-x^2+4", 1, 3},
        {"2E-3", 0, 0.002},
        {"2^(-x)", 2, 0.25},
        {"-0,52*x+4,76", 1, 4.24},
    };
    for (const auto& [keys, x, value] : cases) {
        const Evaluation y = Funksjonsverdi(Typed(keys).toStdString(), x, 1);
        EXPECT_EQ(y.Feilnr, 0) << keys;
        EXPECT_DOUBLE_EQ(y.value, value) << keys;
    }
}

TEST(MinusAsSignTest, PastedTextIsEnteredTheSameWayAndProgramTextIsLeftAlone)
{
    QLineEdit box;
    EnterMinusAsSign(box);
    box.setText(QStringLiteral("-x"));
    EXPECT_EQ(box.text(), QStringLiteral("-x")) << "text set by the program is never changed";
    // end(false) puts the cursor after the set text without selecting it, so the keys are appended
    // instead of replacing "-x".
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("*-2"));
    EXPECT_EQ(box.text(), QString::fromUtf8("-x*÷2")) << "only what the pupil typed is entered anew";

    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("-3*x+(-1)"));
    box.paste();
    EXPECT_EQ(box.text(), QString::fromUtf8("÷3*x+(÷1)"));
    // Typing "2-" in front of "÷3": this minus follows a digit and stays, and the ÷ already there
    // is not judged again.
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("2-"));
    EXPECT_EQ(box.text(), QString::fromUtf8("2-÷3*x+(÷1)"));
    EXPECT_EQ(box.cursorPosition(), 2) << "the cursor stays after the typed characters";
}

TEST(MinusAsSignTest, TheFunctionAndAnswerBoxesEnterTheSign)
{
    TavikWindow main;
    // The window installs the entry on these boxes itself; typing "-x" shows it on each one.
    for (QLineEdit* box : {main.fInput().FavX[0], main.fInput().FavX[2], main.ToPunkter}) {
        QTest::keyClicks(box, QStringLiteral("-x"));
        EXPECT_EQ(box->text(), QString::fromUtf8("÷x"));
    }
}

}  // namespace
