// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/LineExercise.h"

#include "app/TavikWindow.h"
#include "dialogs/FInput.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "platform/MessageBox.h"
#include "platform/PainterSurface.h"
#include "platform/Random.h"
#include "window/GraphView.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

class LineExerciseTest : public testing::Test {
protected:
    LineExerciseTest()
    {
        InterceptMessages([this](const QString& text, const QString& title) {
            messages << text;
            titles << title;
        });
        // Shown, the graph gets the screen's size, so that places on it can be told apart.
        w.show();
        QCoreApplication::processEvents();
    }
    ~LineExerciseTest() override
    {
        InterceptMessages({});
        InjectRandomSource({});
    }

    void InjectValues(std::vector<double> values)
    {
        InjectRandomSource([values = std::move(values), i = std::size_t{0}]() mutable {
            return values[i++ % values.size()];
        });
    }
    void SetPoints(const QString& x0, const QString& y0, const QString& x1, const QString& y1)
    {
        w.xyInput().XPunkt[0]->setText(x0);
        w.xyInput().YPunkt[0]->setText(y0);
        w.xyInput().XPunkt[1]->setText(x1);
        w.xyInput().YPunkt[1]->setText(y1);
    }
    QStringList PointTexts() const
    {
        XYInput& points = const_cast<TavikWindow&>(w).xyInput();
        return {points.XPunkt[0]->text(), points.YPunkt[0]->text(), points.XPunkt[1]->text(),
                points.YPunkt[1]->text()};
    }
    void Answer(const QString& text)
    {
        w.ToPunkter->setText(text);
        w.TegnLinje->click();
    }
    // A control's upper left corner in surface coordinates.
    QPointF PlaceOf(const QWidget* control) { return w.surface().ToUser(QPointF(control->pos())); }
    void ExpectPlace(const QWidget* control, double left, double top)
    {
        ASSERT_GT(w.surface().DeviceSize().width(), 300);
        const QPointF place = PlaceOf(control);
        EXPECT_NEAR(place.x(), left, w.surface().UserWidthOf(1));  // within a pixel
        EXPECT_NEAR(place.y(), top, w.surface().UserHeightOf(1));
    }
    // Redraws move the labels of the exercise points back; a label put aside shows whether one came.
    void PutLabelAside() { w.P[0]->move(0, 0); }
    bool Redrawn() const { return w.P[0]->pos() != QPoint(0, 0); }

    TavikWindow w;
    QStringList messages;
    QStringList titles;
};

TEST_F(LineExerciseTest, SwitchingOnShowsTheAnswerRowAndEmptiesFunctionsAndHeights)
{
    w.fInput().FavX[1]->setText(QStringLiteral("x^2"));
    w.xyInput().YPunkt[5]->setText(QStringLiteral("4"));
    w.P[5]->show();
    w.Oppgave->trigger();

    EXPECT_TRUE(w.Oppgave->isChecked());
    EXPECT_TRUE(w.Etiketter->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{w.OppgaveY, w.ToPunkter, w.TegnLinje, w.NyePunkter})
        EXPECT_FALSE(control->isHidden());
    for (QLineEdit* expression : w.fInput().FavX)
        EXPECT_TRUE(expression->text().isEmpty());
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(w.xyInput().YPunkt[i]->text().isEmpty()) << i;
        EXPECT_TRUE(w.P[i]->text().isEmpty()) << i;
        EXPECT_EQ(w.P[i]->isHidden(), i >= 2) << i;
    }
    EXPECT_EQ(w.xyInput().Pkt[0]->FillColor(), Colours::Red);
    EXPECT_EQ(w.xyInput().Pkt[1]->FillColor(), Colours::Red);
    EXPECT_TRUE(w.R->isHidden());
}

TEST_F(LineExerciseTest, SwitchingOffHidesAllAndOffAndOnLeavesThePointsWithoutCoordinates)
{
    w.Oppgave->trigger();
    InjectValues({0.3});
    w.NyePunkter->click();
    Answer(QStringLiteral("x"));
    w.Etiketter->setChecked(false);
    w.Oppgave->trigger();

    EXPECT_FALSE(w.Oppgave->isChecked());
    EXPECT_TRUE(w.Etiketter->isChecked());
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.OppgaveY, w.ToPunkter, w.TegnLinje, w.NyePunkter, w.R, w.P[0], w.P[1]})
        EXPECT_TRUE(control->isHidden());
    EXPECT_TRUE(w.ToPunkter->text().isEmpty());
    EXPECT_TRUE(w.fInput().FavX[0]->text().isEmpty());
    EXPECT_EQ(w.xyInput().Pkt[0]->FillColor(), Colours::Black);
    EXPECT_EQ(w.xyInput().Pkt[1]->FillColor(), Colours::Black);
    EXPECT_TRUE(w.xyInput().XPunkt[0]->text().isEmpty());
    EXPECT_FALSE(w.xyInput().YPunkt[0]->text().isEmpty());  // y stays until switched on again

    w.Oppgave->trigger();
    EXPECT_EQ(PointTexts(), QStringList({"", "", "", ""}));
}

TEST_F(LineExerciseTest, NewPointsComeFromTheRandomValuesRoundedToTwoDigits)
{
    w.Oppgave->trigger();
    w.ToPunkter->setText(QStringLiteral("2*x"));
    w.fInput().FavX[0]->setText(QStringLiteral("2*x"));
    InjectValues({0.25, 0.5, 0.5, 0.8});
    w.NyePunkter->click();

    EXPECT_EQ(PointTexts(), QStringList({"-1", "3,6", "11", "6,5"}));
    EXPECT_TRUE(w.ToPunkter->text().isEmpty());
    EXPECT_TRUE(w.fInput().FavX[0]->text().isEmpty());
    EXPECT_TRUE(w.R->isHidden());
    ExpectPlace(w.P[0], -1, -3.6);
    ExpectPlace(w.P[1], 11, -6.5);
}

TEST_F(LineExerciseTest, NewPointsAtTheLowEndsOfTheStartBands)
{
    w.Oppgave->trigger();
    InjectValues({0});
    w.NyePunkter->click();
    EXPECT_EQ(PointTexts(), QStringList({"-3,5", "-1,3", "15", "-1,3"}));
}

TEST_F(LineExerciseTest, NewPointsNeverShareAnX)
{
    w.Oppgave->trigger();
    w.Xmin = 0;
    w.Xmaks = 1;
    w.Xenh = 0.5;
    InjectValues({0.6, 0.5, 0.5, 0.5, 0.1, 0.0, 0.2, 0.3});  // first pair: both x = 0,3
    w.NyePunkter->click();
    EXPECT_EQ(w.xyInput().XPunkt[0]->text(), QStringLiteral("0,05"));
    EXPECT_EQ(w.xyInput().XPunkt[1]->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, ViewTooNarrowForTwoXValuesGetsAMessageAndKeepsPointsLineAndMark)
{
    w.Oppgave->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Answer(QStringLiteral("2*x"));
    ASSERT_FALSE(w.R->isHidden());
    w.Xmin = 100;
    w.Xmaks = 102;
    w.Xenh = 0.1;
    InjectValues({0.1, 0.7, 0.4, 0.9});
    w.NyePunkter->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(titles.front(), QStringLiteral("Tavik"));
    EXPECT_EQ(PointTexts(), QStringList({"1", "2", "3", "6"}));
    EXPECT_EQ(w.fInput().FavX[0]->text(), QStringLiteral("2*x")) << "the drawn line stays in f";
    EXPECT_FALSE(w.R->isHidden());
}

struct AnswerCase {
    const char* answer;
    double ymin, ymaks;
    bool right;
};

TEST_F(LineExerciseTest, AnswersForThePointsOneTwoAndThreeSix)
{
    const AnswerCase cases[] = {
        {"2*x", -3.3, 10.7, true},       {"2*x+0", -3.3, 10.7, true},  {"2*x+0,01", -3.3, 10.7, true},
        {"2*x+0,01", 0, 3, false},       // H / 300 = 0.01 is not above 0.01
        {"2.1*x", -3.3, 10.7, false},    {"2,03*x", -3.3, 10.7, true}, {"2*x+1", -3.3, 10.7, false},
        {"(6-2)/(3-1)*(x-1)+2", -3.3, 10.7, true},
    };
    w.Oppgave->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    for (const AnswerCase& c : cases) {
        w.Ymin = c.ymin;
        w.Ymaks = c.ymaks;
        Answer(QString::fromUtf8(c.answer));
        EXPECT_EQ(!w.R->isHidden(), c.right) << c.answer << " with y from " << c.ymin << " to " << c.ymaks;
        EXPECT_EQ(w.fInput().FavX[0]->text(), QString::fromUtf8(c.answer));
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, RightAnswerPutsTheMarkAboveTheMiddleAgainAndAfterAZoom)
{
    w.Oppgave->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Answer(QStringLiteral("2*x"));
    ASSERT_FALSE(w.R->isHidden());
    EXPECT_EQ(w.R->size(), QSize(103, 113));
    ExpectPlace(w.R, 2 - 0.06 * 19.8, -(4 + 0.1 * 14));
    const QObjectList stack = w.graph().children();  // back to front
    EXPECT_LT(stack.indexOf(w.R), stack.indexOf(w.NyePunkter)) << "the mark must not hide the answer row";
    const QPoint first = w.R->pos();
    Answer(QStringLiteral("2*x"));
    EXPECT_FALSE(w.R->isHidden());
    EXPECT_EQ(w.R->pos(), first);

    w.Xmin = 0;
    w.Xmaks = 10;
    w.Ymin = 0;
    w.Ymaks = 10;
    w.Oppdater(Hva::alt);
    EXPECT_FALSE(w.R->isHidden());
    ExpectPlace(w.R, 2 - 0.6, -(4 + 1));
    ExpectPlace(w.P[0], 1, -2);
    ExpectPlace(w.P[1], 3, -6);
}

TEST_F(LineExerciseTest, RefusedAnswerGivesTheEngineMessageAndNoRedraw)
{
    w.Oppgave->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    w.Oppdater(Hva::alt);
    PutLabelAside();
    Answer(QStringLiteral("2*"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), QStringLiteral("Feilnr = 3\nSavner tall i f(x).\nved tegn 2: «*»"));
    EXPECT_EQ(titles.front(), QStringLiteral("Tavik"));
    EXPECT_FALSE(Redrawn());
    EXPECT_EQ(w.ToPunkter->text(), QStringLiteral("2*"));
    EXPECT_EQ(w.fInput().FavX[0]->text(), QStringLiteral("2*"));

    Answer(QStringLiteral("2*x"));  // the check of the fixture itself: a taken answer redraws
    EXPECT_TRUE(Redrawn());
}

TEST_F(LineExerciseTest, EmptyAnswerHidesTheMarkAndEmptiesF)
{
    w.Oppgave->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Answer(QStringLiteral("2*x"));
    ASSERT_FALSE(w.R->isHidden());
    PutLabelAside();
    Answer(QString());
    EXPECT_TRUE(w.R->isHidden());
    EXPECT_TRUE(w.fInput().FavX[0]->text().isEmpty());
    EXPECT_FALSE(Redrawn());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, HorizontalLineIsJudgedRightWhenTheConstantIsTyped)
{
    const struct {
        const char* answer;
        bool right;
    } cases[] = {{"3", true}, {"0*x+3", true}, {"3,5", false}, {"0,1*x+3", false}};
    w.Oppgave->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("3"));
    for (const auto& c : cases) {
        Answer(QString::fromUtf8(c.answer));
        EXPECT_EQ(!w.R->isHidden(), c.right) << c.answer;
    }
}

struct UnjudgedCase {
    QStringList texts;  // x0, y0, x1, y1
    bool labelsPlaced;
};

TEST_F(LineExerciseTest, PointsThatCannotBeJudgedGiveADrawnLineWithoutMarkOrCrash)
{
    // Point 0 is the broken one, so that no part of the redraw can place its label.
    const UnjudgedCase cases[] = {
        {{"2", "1", "2", "5"}, true},       // the same x: a vertical line
        {{"1", "to", "3", "6"}, false},     // a y that is no number
        {{"3,5,1", "2", "3", "6"}, false},  // an x that is no number
        {{"", "2", "3", "6"}, false},       // an x emptied in the dialog
    };
    w.Oppgave->trigger();
    for (const UnjudgedCase& c : cases) {
        SetPoints(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        PutLabelAside();
        Answer(QStringLiteral("2*x"));
        const std::string name = c.texts.join(' ').toStdString();
        EXPECT_EQ(Redrawn(), c.labelsPlaced) << name;
        EXPECT_TRUE(w.R->isHidden()) << name;
        EXPECT_EQ(w.fInput().FavX[0]->text(), QStringLiteral("2*x")) << name;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, AnswerWithoutValueAtZeroIsNotJudgedRight)
{
    w.Oppgave->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0"));
    Answer(QStringLiteral("1/(x*(x-1))"));  // has a value at the start of f's range, not at 0 or 1
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(w.R->isHidden());
}

TEST_F(LineExerciseTest, NothingIsPlacedWhileTheExerciseIsOff)
{
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    PutLabelAside();
    w.Oppdater(Hva::aksene);  // the point drawing itself would place P(0) too
    EXPECT_FALSE(Redrawn());
}

}  // namespace
