// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItem.h"
#include "expr/CurveSampler.h"
#include "files/GraphFiles.h"
#include "models/ConnectModels.h"
#include "models/DerivativeDialog.h"
#include "models/DrawnPoints.h"
#include "models/RegressionDialog.h"
#include "models/TangentDialog.h"
#include "platform/QtText.h"
#include "widgets/MessageBox.h"
#include "widgets/Question.h"
#include "window/Hovedvindu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// The graph window with the models connected.
class ModelDialogsTest : public testing::Test {
protected:
    // Messages are collected into messages instead of being shown. ConnectModels adds the models'
    // menu items, and the window is shown so that Open can check that a dialog is visible.
    ModelDialogsTest()
    {
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        ConnectModels(main);
        main.show();
    }
    // Removes the interceptor, so the lambda holding this is not called after the fixture is gone.
    ~ModelDialogsTest() override { InterceptMessages({}); }

    // The dialog that the menu's item shows.
    template <typename Dialog>
    Dialog& Open(const QString& menu, const QString& caption)
    {
        // Menus and items are found by their Bokmål titles and captions.
        MenuItem(Menu(main, menu), caption)->trigger();
        auto* dialog = main.findChild<Dialog*>();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return *dialog;
    }
    RegressionDialog& OpenRegression() { return Open<RegressionDialog>(QStringLiteral("Data"), QStringLiteral("Regresjon…")); }
    TangentDialog& OpenTangent() { return Open<TangentDialog>(QStringLiteral("Hjelpemidler"), QStringLiteral("Tangent…")); }
    DerivativeDialog& OpenDerivative()
    {
        return Open<DerivativeDialog>(QStringLiteral("Hjelpemidler"), QStringLiteral("Derivert…"));
    }
    // Fills the first point slots from the list and blanks every other slot, so points from an
    // earlier call do not linger. Entries beyond the number of slots are ignored.
    void SetPoints(const std::vector<std::pair<QString, QString>>& points)
    {
        main.graph().Edit([&points](GraphContent& c) {
            for (std::size_t i = 0; i < c.points.size(); ++i) {
                c.points[i].XPunkt = i < points.size() ? points[i].first : QString();
                c.points[i].YPunkt = i < points.size() ? points[i].second : QString();
            }
        });
    }
    template <typename Editing>
    void EditSlot(int k, Editing editing)
    {
        main.graph().Edit([k, &editing](GraphContent& c) { editing(c.functions.at(static_cast<std::size_t>(k))); });
    }
    void SetFunction(int k, const QString& expression)
    {
        EditSlot(k, [&expression](FunctionSlot& slot) { slot.FavX = expression; });
    }

    Hovedvindu main;
    QStringList messages;
};

TEST_F(ModelDialogsTest, RegresjonComesLastInItsMenuAndTheItemsShowTheDialogs)
{
    EXPECT_EQ(Menu(main, QStringLiteral("Data"))->actions().back()->text(), QStringLiteral("Regresjon…"));
    EXPECT_EQ(OpenRegression().windowTitle(), QStringLiteral("Regresjon"));
    EXPECT_EQ(OpenTangent().windowTitle(), QStringLiteral("Tangent"));
    // Chosen again, the same dialogs are shown, with what was typed in them.
    OpenRegression();
    OpenTangent();
    // Choosing an item again shows the dialog it made the first time rather than a second one.
    EXPECT_EQ(main.findChildren<RegressionDialog*>().size(), 1);
    EXPECT_EQ(main.findChildren<TangentDialog*>().size(), 1);
}

// Drawn points only: a slot whose y is no number is left out. The least-squares line through
// (0, 1), (1, 3), (2, 2), (3, 5) is y = 1,1x + 1,1 with R² = 6,05/8,75 (worked out in FitsTest).
TEST_F(ModelDialogsTest, RegressionShowsTheFitAndWritesItIntoTheSlotWhichReadsBackFromAFile)
{
    // The fifth point's y is not a number, so only four points are fitted.
    SetPoints({{"0", "1"}, {"1", "3"}, {"2", "2"}, {"3", "5"}, {"4", "a"}});
    // The axis starts at −2, so the drawn slot's range is checked against it.
    main.graph().Edit([](GraphContent& c) {
        c.axes.MiniX = QStringLiteral("-2");
        c.state.Xmin = -2;
    });
    auto& dialog = OpenRegression();
    // R² = 6,05 / 8,75 = 0,6914285…, shown with six decimals as 0,691429.
    EXPECT_EQ(dialog.Result->text(), QStringLiteral("y = 1,1·x + 1,1\nR² = 0,691429\nPunkter: 4"));

    // g is first limited to x ≥ 1, to show that drawing resets the slot to the whole axis.
    EditSlot(1, [](FunctionSlot& slot) {
        slot.AlleX = false;
        slot.FXfra = QStringLiteral("1");
    });
    dialog.DrawAs[1]->click();
    const FunctionSlot g = main.graph().Slot(1);
    EXPECT_EQ(g.FavX, QStringLiteral("1,1*x+1,1"));
    EXPECT_TRUE(g.AlleX);
    EXPECT_EQ(g.FXfra, QStringLiteral("-2"));
    EXPECT_EQ(g.FXtil, main.graph().Axes().MaksiX);

    QTemporaryDir dir;
    const QString file = dir.filePath("modell.tvk");
    // Saves and reloads the graph, then evaluates the reread expression at three x to check that
    // the written text parses back to the same line.
    ASSERT_TRUE(SaveGraphFile(main.graph(), file, &main));
    Graph reread;
    ASSERT_EQ(LoadGraphFile(reread, file), QString());
    const QString expression = reread.Slot(1).FavX;
    EXPECT_EQ(expression, g.FavX);
    const CurveSampler curve(expression.toStdString(), true);
    for (const double x : {-1.0, 0.0, 2.5})
        EXPECT_NEAR(curve.At(x).value_or(NAN), 1.1 * x + 1.1, 1e-12);
}

// Points a table puts beyond the start view: drawing the model offers the view that shows them.
TEST_F(ModelDialogsTest, DrawingOffersToFitTheViewWhenPointsLieOutsideIt)
{
    SetPoints({{"0", "1"}, {"10", "21"}, {"25", "51"}, {"40", "81"}});
    QStringList asked;
    // Answer 1 keeps the view, as the comment at the check below says.
    int answer = 1;
    // The previous question sink is returned and put back at the end of the test.
    const QuestionSink before = InterceptQuestions([&asked, &answer](const Question& question) {
        asked << question.text;
        return answer;
    });
    auto& dialog = OpenRegression();
    dialog.DrawAs[0]->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(main.graph().State(), GraphState{});  // "Behold visningen"

    // Answer 0 accepts the fitted view. The view changes afterwards, so the test waits up to 10
    // seconds for the state to move.
    answer = 0;
    dialog.DrawAs[0]->click();
    EXPECT_EQ(asked.size(), 2);
    const GraphState start;
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.graph().State() != start; }, 10000));
    // Every drawn point must lie strictly inside the new view.
    for (const DataPoint& point : DrawnPoints(main.graph())) {
        EXPECT_GT(point.x, main.graph().State().Xmin);
        EXPECT_LT(point.x, main.graph().State().Xmaks);
        EXPECT_GT(point.y, main.graph().State().Ymin);
        EXPECT_LT(point.y, main.graph().State().Ymaks);
    }

    // All in view now: nothing is asked.
    dialog.DrawAs[1]->click();
    EXPECT_EQ(asked.size(), 2);
    InterceptQuestions(before);
}

// Points on y = −0,25x² + 3x, y = 2,5·1,075^x and y = 3·x^−0,5: the written curve goes through
// every one, and the parabola has no constant term left over from rounding.
TEST_F(ModelDialogsTest, TheWrittenModelPassesThroughExactPoints)
{
    // The choice indexes the dialog's models: 1 is the parabola, 2 the exponential and 3 the
    // power. In the written expressions ÷ serves as the minus sign. For example, 2,5·1,075² =
    // 2,8890625.
    const struct {
        int choice;
        std::vector<std::pair<QString, QString>> points;
        QString expression;
    } cases[] = {
        {1, {{"1", "2,75"}, {"2", "5"}, {"5", "8,75"}, {"7", "8,75"}}, QStringLiteral("÷0,25*x^2+3*x")},
        {2, {{"0", "2,5"}, {"1", "2,6875"}, {"2", "2,8890625"}}, QStringLiteral("2,5*1,075^x")},
        {3, {{"1", "3"}, {"4", "1,5"}, {"9", "1"}, {"16", "0,75"}}, QStringLiteral("3*x^÷0,5")},
    };
    auto& dialog = OpenRegression();
    for (const auto& c : cases) {
        SetPoints(c.points);
        dialog.Models[c.choice]->setChecked(true);
        dialog.DrawAs[0]->click();
        const QString expression = main.graph().Slot(0).FavX;
        EXPECT_EQ(expression, c.expression);
        const CurveSampler curve(expression.toStdString(), true);
        for (const auto& [x, y] : c.points)
            EXPECT_NEAR(curve.At(ToNumberLocale(x)).value_or(NAN), ToNumberLocale(y), 1e-12) << expression.toStdString();
    }
    // No fit in the loop may have been refused or reported.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ModelDialogsTest, ARefusedFitIsShownAndItsButtonsWriteNothing)
{
    // The point at x = 0 makes the power model refuse.
    SetPoints({{"0", "1"}, {"2", "3"}});
    auto& dialog = OpenRegression();
    dialog.Models[3]->setChecked(true);
    const QString refusal = QStringLiteral("Potensmodellen bruker logaritmen til x, så alle x-verdiene må være større enn 0.");
    EXPECT_EQ(dialog.Result->text(), refusal);
    dialog.DrawAs[0]->click();
    // Clicking a button while the fit is refused shows the refusal as a message and leaves slot 0
    // empty.
    EXPECT_EQ(messages, QStringList{refusal});
    EXPECT_EQ(main.graph().Slot(0).FavX, QString());
}

// The buttons fit the points as they are now, also when they changed with the dialog open.
TEST_F(ModelDialogsTest, DrawingFitsThePointsAsTheyAreNow)
{
    SetPoints({{"0", "1"}, {"1", "3"}});
    auto& dialog = OpenRegression();
    // After the dialog opens, the points become (0, 1) and (1, 0). The fit on click uses them:
    // slope −1 and intercept 1, written "÷x+1".
    SetPoints({{"0", "1"}, {"1", "0"}});
    dialog.DrawAs[0]->click();
    EXPECT_EQ(main.graph().Slot(0).FavX, QStringLiteral("÷x+1"));
}

TEST_F(ModelDialogsTest, TangentOfTheSquareAtOneIsWrittenAsTwoXMinusOne)
{
    SetFunction(0, QStringLiteral("x^2"));
    auto& dialog = OpenTangent();
    EXPECT_EQ(dialog.focusWidget(), dialog.At);
    dialog.At->setText("1");
    // For x² at 1 the slope is 2·1 = 2 and the value is 1, so the line is y = 2(x − 1) + 1 = 2x −
    // 1.
    EXPECT_EQ(dialog.Result->text(), QStringLiteral("y = 2·x − 1\nStigningstall: 2"));
    dialog.DrawAs[1]->click();
    EXPECT_EQ(main.graph().Slot(1).FavX, QStringLiteral("2*x-1"));
    EXPECT_TRUE(main.graph().Slot(1).AlleX);
}

// The tangent is of the curve as it is now, also when it changed with the dialog open and has not
// been drawn yet: x^3 at 1 has the slope 3 and the value 1.
TEST_F(ModelDialogsTest, TheTangentIsOfTheCurveAsItIsNow)
{
    SetFunction(0, QStringLiteral("x^2"));
    auto& dialog = OpenTangent();
    dialog.At->setText("1");
    SetFunction(0, QStringLiteral("x^3"));
    dialog.DrawAs[1]->click();
    // For x³ at 1 the slope is 3 and the value is 1, so the line is y = 3x − 2, not the 2x − 1 of
    // x².
    EXPECT_EQ(main.graph().Slot(1).FavX, QStringLiteral("3*x-2"));
}

// The slot's own angle unit: sin in degrees has the slope π/180 · cos 30° = π√3/360 at 30.
TEST_F(ModelDialogsTest, TangentUsesTheSlotsAngleUnit)
{
    EditSlot(2, [](FunctionSlot& slot) {
        slot.FavX = QStringLiteral("sin(x)");
        slot.Radianer = false;
    });
    auto& dialog = OpenTangent();
    dialog.Functions[2]->setChecked(true);
    dialog.At->setText("30");
    // π√3/360 ≈ 0,0151150, shown with six decimals.
    EXPECT_TRUE(dialog.Result->text().endsWith(QStringLiteral("Stigningstall: 0,015115"))) << dialog.Result->text().toStdString();
}

TEST_F(ModelDialogsTest, TangentSaysWhyThereIsNone)
{
    // f has a corner at 0 and g has no value at −1. Slot 2 is left empty for the third case.
    SetFunction(0, QStringLiteral("abs(x)"));
    SetFunction(1, QStringLiteral("log(x)"));
    auto& dialog = OpenTangent();
    const struct {
        int slot;
        QString at;
        QString text;
    } cases[] = {
        {0, "0", "f(x) har et knekkpunkt i x = 0: stigningen er ulik på hver side, så den har ingen tangent der."},
        {0, "1,5a", "Skriv x-verdien som et tall, for eksempel 1,5."},
        {2, "1", "h(x) er tom: skriv inn et funksjonsuttrykk for den først."},
        {1, "-1", "g(x) har ingen verdi i x = -1, så den har ingen tangent der.\nFeilnr = 14\n"},
    };
    for (const auto& c : cases) {
        dialog.Functions[c.slot]->setChecked(true);
        dialog.At->setText(c.at);
        EXPECT_TRUE(dialog.Result->text().startsWith(c.text)) << dialog.Result->text().toStdString();
        // Drawing into h while no tangent exists repeats the shown text as a message and writes
        // nothing, so h stays empty after the loop.
        dialog.DrawAs[2]->click();
        EXPECT_EQ(messages.back(), dialog.Result->text());
    }
    EXPECT_EQ(main.graph().Slot(2).FavX, QString());
}

// The derivative is written into the slot chosen, which follows the whole axis and takes the
// angle unit of the function differentiated.
TEST_F(ModelDialogsTest, DerivertWritesTheDerivativeIntoTheSlotChosen)
{
    EXPECT_EQ(Menu(main, QStringLiteral("Hjelpemidler"))->actions().back()->text(), QStringLiteral("Derivert…"));
    // The derivative of x³ − 6x² + 9x + 1 is 3x² − 12x + 9.
    SetFunction(0, QStringLiteral("x^3-6*x^2+9*x+1"));
    EditSlot(1, [](FunctionSlot& slot) {
        slot.FavX = QStringLiteral("sin(x)");
        slot.Radianer = false;
        slot.AlleX = false;
    });
    auto& dialog = OpenDerivative();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Derivert"));
    EXPECT_EQ(dialog.Result->text(), QStringLiteral("f′(x) = 3*x^2-12*x+9"));
    // Writing into g replaces its sine. It also takes f's radians and sets g to the whole axis.
    dialog.DrawAs[1]->click();
    EXPECT_EQ(main.graph().Slot(1).FavX, QStringLiteral("3*x^2-12*x+9"));
    EXPECT_TRUE(main.graph().Slot(1).AlleX);
    EXPECT_TRUE(main.graph().Slot(1).Radianer);
    // g is set back to sin in degrees, so the derivative drawn into h carries the factor π/180 and
    // the degree unit.
    SetFunction(1, QStringLiteral("sin(x)"));
    EditSlot(1, [](FunctionSlot& slot) { slot.Radianer = false; });
    dialog.Functions[1]->setChecked(true);
    dialog.DrawAs[2]->click();
    EXPECT_EQ(main.graph().Slot(2).FavX, QStringLiteral("pi/180*cos(x)"));
    EXPECT_FALSE(main.graph().Slot(2).Radianer);
}

TEST_F(ModelDialogsTest, DerivertSaysWhyThereIsNone)
{
    // f has a negative base, which the rules cannot differentiate. "2x" lacks an operator, giving
    // error 4, and h is empty.
    SetFunction(0, QStringLiteral("(÷2)^x"));
    SetFunction(1, QStringLiteral("2x"));
    auto& dialog = OpenDerivative();
    const struct {
        int slot;
        QString text;
    } cases[] = {
        {0, "f(x) kan ikke deriveres med reglene Tavik kjenner"},
        {1, "Feilnr = 4\nSavner regnetegn i g(x)."},
        {2, "h(x) er tom: skriv inn et funksjonsuttrykk for den først."},
    };
    for (const auto& c : cases) {
        dialog.Functions[c.slot]->setChecked(true);
        EXPECT_TRUE(dialog.Result->text().startsWith(c.text))
            << dialog.Result->text().toStdString();
        dialog.DrawAs[2]->click();
        EXPECT_EQ(messages.back(), dialog.Result->text());
    }
    // None of the refused cases wrote anything into h.
    EXPECT_EQ(main.graph().Slot(2).FavX, QString());
}

}  // namespace
