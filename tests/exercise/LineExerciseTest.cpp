// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/LineExercise.h"

#include "expr/CurveSampler.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/Random.h"
#include "widgets/MessageBox.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The main window with the line exercise on it, shown at its full size so that places on the graph
// can be told apart, and the messages collected.
class LineExerciseTest : public testing::Test {
protected:
    LineExerciseTest()
    {
        // Messages are caught before anything is built, so a message box lands in the two lists
        // instead of waiting for a click.
        InterceptMessages([this](const QString& text, const QString& title) {
            messages << text;
            titles << title;
        });
        // The exercise is added to the main window before it is shown, so its controls are placed
        // from the first layout on.
        new LineExercise(w);
        w.show();
        // Only an exposed window has real sizes, and the places checked on the graph depend on
        // them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        // This lets the first layout and redraw run before the test starts.
        QCoreApplication::processEvents();
    }
    ~LineExerciseTest() override
    {
        // Both hooks are reset so that neither the message catcher nor the injected values outlive
        // this fixture.
        InterceptMessages({});
        InjectRandomSource({});
    }

    template <typename Control>
    Control* Find(const QString& name)
    {
        // Controls are looked up by object name under the graph view, which is where the exercise
        // puts them.
        auto* control = w.graphView()->template findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLabel* OppgaveY() { return Find<QLabel>(QStringLiteral("OppgaveY")); }
    QLineEdit* ToPunkter() { return Find<QLineEdit>(QStringLiteral("ToPunkter")); }
    QPushButton* TegnLinje() { return Find<QPushButton>(QStringLiteral("TegnLinje")); }
    QPushButton* NyePunkter() { return Find<QPushButton>(QStringLiteral("NyePunkter")); }
    QLabel* R() { return Find<QLabel>(QStringLiteral("R")); }
    QLabel* P(int i) { return Find<QLabel>(QStringLiteral("P%1").arg(i)); }
    // The labels action is found by its menu text.
    QAction* Etiketter()
    {
        for (QAction* action : w.findChildren<QAction*>())
            if (action->text() == QStringLiteral("Etiketter (av/på)"))
                return action;
        ADD_FAILURE() << "no Etiketter (av/på)";
        return nullptr;
    }
    QAction* Oppgave() { return w.Command(MenuCommand::Oppgave); }
    const Graph& Document() { return w.graph(); }

    // The redraws the changes asked for.
    static void Redraw() { QCoreApplication::processEvents(); }
    // Each later call to the injected source gives the next value, starting over at the end of the
    // list.
    void InjectValues(std::vector<double> values)
    {
        InjectRandomSource([values = std::move(values), i = std::size_t{0}]() mutable {
            return values[i++ % values.size()];
        });
    }
    void SetPoints(const QString& x0, const QString& y0, const QString& x1, const QString& y1)
    {
        // Only the text of points 0 and 1 is set, as the point dialog would set it; colours and
        // the other points stay.
        w.graph().Edit([&](GraphContent& c) {
            c.points[0].XPunkt = x0;
            c.points[0].YPunkt = y0;
            c.points[1].XPunkt = x1;
            c.points[1].YPunkt = y1;
        });
        Redraw();
    }
    void SetView(double xmin, double xmaks, double ymin, double ymaks, double xenh, double yenh)
    {
        // The view starts from the current state, so that fields other than the six given stay as
        // they are.
        GraphState view = w.graph().State();
        view.Xmin = xmin;
        view.Xmaks = xmaks;
        view.Ymin = ymin;
        view.Ymaks = ymaks;
        view.Xenh = xenh;
        view.Yenh = yenh;
        w.graph().Change(WithView(w.graph().Content(), view));
        Redraw();
    }
    QStringList PointTexts()
    {
        return {Document().Point(0).XPunkt, Document().Point(0).YPunkt, Document().Point(1).XPunkt,
                Document().Point(1).YPunkt};
    }
    // Types the answer into the box as the pupil does, over what stands there.
    void Type(const QString& text)
    {
        // Selecting all and pressing backspace empties the box whatever it held, so that the typed
        // text stands alone.
        ToPunkter()->selectAll();
        QTest::keyClick(ToPunkter(), Qt::Key_Backspace);
        // The text is typed key by key, so the box gets the same edits a pupil's typing gives.
        QTest::keyClicks(ToPunkter(), text);
    }
    void Answer(const QString& text)
    {
        Type(text);
        TegnLinje()->click();
        Redraw();
    }
    // The mark counts as shown only when the document's flag and the label's visibility agree.
    bool MarkShown() { return Document().Exercise().RShown && R()->isVisible(); }
    // A control's upper left corner in surface coordinates.
    QPointF PlaceOf(const QWidget* control) { return w.graphView()->surface().ToUser(QPointF(control->pos())); }
    void ExpectPlace(const QWidget* control, double left, double top)
    {
        const Surface& surface = w.graphView()->surface();
        // On a wide surface one pixel is small in user units, which keeps the tolerances below
        // tight.
        ASSERT_GT(surface.DeviceSize().width(), 300);
        const QPointF place = PlaceOf(control);
        // The tolerance is one pixel, as converted into user units along each axis.
        EXPECT_NEAR(place.x(), left, surface.UserWidthOf(1));  // within a pixel
        EXPECT_NEAR(place.y(), top, surface.UserHeightOf(1));
    }
    // Every redraw puts the point labels back in their places; a label put aside shows whether one came.
    void PutLabelAside() { P(0)->move(0, 0); }
    // Any redraw moves P0 to its point, so it stays at (0, 0) only if no redraw came; a point
    // drawn at the upper left corner would look undrawn.
    bool Redrawn() { return P(0)->pos() != QPoint(0, 0); }

    Hovedvindu w;
    QStringList messages;
    QStringList titles;
};

TEST_F(LineExerciseTest, SwitchingOnShowsTheAnswerRowAndEmptiesFunctionsAndHeights)
{
    // A function, a point height and a shown label are set first, so that the switch can be seen
    // clearing them.
    w.graph().Edit([](GraphContent& c) {
        c.functions[1].FavX = QStringLiteral("x^2");
        c.points[5].YPunkt = QStringLiteral("4");
        c.pointLabels[5].shown = true;
    });
    // Oppgave is a checkable action, so each trigger flips the exercise on or off.
    Oppgave()->trigger();
    Redraw();

    EXPECT_TRUE(Oppgave()->isChecked());
    EXPECT_TRUE(Document().Exercise().Oppgave);
    // Switching the exercise on also switches the labels on, in the action and in the document.
    EXPECT_TRUE(Etiketter()->isChecked());
    EXPECT_TRUE(Document().LabelsOn());
    for (QWidget* control : std::initializer_list<QWidget*>{OppgaveY(), ToPunkter(), TegnLinje(), NyePunkter()})
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    // The first three function slots are emptied, which leaves f free for the answer.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Document().Slot(k).FavX.isEmpty()) << k;
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Document().Point(i).YPunkt.isEmpty()) << i;
        EXPECT_TRUE(P(i)->text().isEmpty()) << i;
        // Only the two exercise points get labels on the graph, and those are empty until the
        // points have coordinates.
        EXPECT_EQ(P(i)->isVisible(), i < 2) << i;
    }
    // The exercise points are red while the exercise is on.
    EXPECT_EQ(Document().Point(0).FillColor, Colours::Red);
    EXPECT_EQ(Document().Point(1).FillColor, Colours::Red);
    EXPECT_FALSE(R()->isVisible());
}

TEST_F(LineExerciseTest, SwitchingOffHidesAllAndOffAndOnLeavesThePointsWithoutCoordinates)
{
    Oppgave()->trigger();
    // The single value 0.3 serves all four draws.
    InjectValues({0.3});
    NyePunkter()->click();
    Answer(QStringLiteral("x"));
    // Labels are switched off just before the exercise ends, to show that switching off turns them
    // back on.
    w.graph().Edit([](GraphContent& c) { c.Etiketter = false; });
    Oppgave()->trigger();
    Redraw();

    EXPECT_FALSE(Oppgave()->isChecked());
    EXPECT_TRUE(Etiketter()->isChecked());
    EXPECT_TRUE(Document().LabelsOn());
    for (QWidget* control :
         std::initializer_list<QWidget*>{OppgaveY(), ToPunkter(), TegnLinje(), NyePunkter(), R(), P(0), P(1)})
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    // Switching off clears the answer in the document and in the box, as well as the line in f.
    EXPECT_TRUE(Document().Exercise().ToPunkter.isEmpty());
    EXPECT_TRUE(ToPunkter()->text().isEmpty());
    EXPECT_TRUE(Document().Slot(0).FavX.isEmpty());
    // The points go back to black, and point 0 loses its x.
    EXPECT_EQ(Document().Point(0).FillColor, Colours::Black);
    EXPECT_EQ(Document().Point(1).FillColor, Colours::Black);
    EXPECT_TRUE(Document().Point(0).XPunkt.isEmpty());
    EXPECT_FALSE(Document().Point(0).YPunkt.isEmpty());  // y stays until switched on again

    Oppgave()->trigger();
    // Switching on again empties both coordinates of both points.
    EXPECT_EQ(PointTexts(), QStringList({"", "", "", ""}));
}

TEST_F(LineExerciseTest, NewPointsComeFromTheRandomValuesRoundedToTwoDigits)
{
    Oppgave()->trigger();
    Type(QStringLiteral("2*x"));
    // The typed answer and f are filled first, so the test shows that new points clear them.
    w.graph().Edit([](GraphContent& c) { c.functions[0].FavX = QStringLiteral("2*x"); });
    InjectValues({0.25, 0.5, 0.5, 0.8});
    NyePunkter()->click();
    Redraw();

    // The values trace as in the pure rounding test: -1.025, 3.6, 11.34 and 6.54 become -1, 3,6,
    // 11 and 6,5, written with the decimal comma.
    EXPECT_EQ(PointTexts(), QStringList({"-1", "3,6", "11", "6,5"}));
    EXPECT_TRUE(Document().Exercise().ToPunkter.isEmpty());
    EXPECT_TRUE(ToPunkter()->text().isEmpty());
    EXPECT_TRUE(Document().Slot(0).FavX.isEmpty());
    EXPECT_FALSE(MarkShown());
    // The point labels stand on the new points, with y negated for the surface.
    ExpectPlace(P(0), -1, -3.6);
    ExpectPlace(P(1), 11, -6.5);
}

TEST_F(LineExerciseTest, NewPointsAtTheLowEndsOfTheStartBands)
{
    Oppgave()->trigger();
    InjectValues({0});
    NyePunkter()->click();
    // With every value 0, x1 = 15.3 rounds to 15 at two digits, while -3.5 and -1.3 keep theirs.
    EXPECT_EQ(PointTexts(), QStringList({"-3,5", "-1,3", "15", "-1,3"}));
}

TEST_F(LineExerciseTest, NewPointsNeverShareAnX)
{
    Oppgave()->trigger();
    SetView(0, 1, -3.3, 10.7, 0.5, 1);
    InjectValues({0.6, 0.5, 0.5, 0.5, 0.1, 0.0, 0.2, 0.3});  // first pair: both x = 0,3
    NyePunkter()->click();
    EXPECT_EQ(Document().Point(0).XPunkt, QStringLiteral("0,05"));
    EXPECT_EQ(Document().Point(1).XPunkt, QStringLiteral("0,5"));
    // Drawing again after equal x values happens without a message to the pupil.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, ViewTooNarrowForTwoXValuesGetsAMessageAndKeepsPointsLineAndMark)
{
    Oppgave()->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Answer(QStringLiteral("2*x"));
    // The mark must stand before the failed draw, to show that it keeps standing afterwards.
    ASSERT_TRUE(MarkShown());
    // Every x in 100 to 102 rounds to 100 at two significant digits, so no pair of points with two
    // x values exists.
    SetView(100, 102, -3.3, 10.7, 0.1, 1);
    InjectValues({0.1, 0.7, 0.4, 0.9});
    NyePunkter()->click();
    Redraw();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(titles.front(), QStringLiteral("Tavik"));
    // The refusal leaves the points, the line in f and the mark as they were.
    EXPECT_EQ(PointTexts(), QStringList({"1", "2", "3", "6"}));
    EXPECT_EQ(Document().Slot(0).FavX, QStringLiteral("2*x")) << "the drawn line stays in f";
    EXPECT_TRUE(MarkShown());
}

struct AnswerCase {
    const char* answer;
    // The y range sets the height H that the tolerance of the judgement scales with.
    double ymin, ymaks;
    bool right;
};

TEST_F(LineExerciseTest, AnswersForThePointsOneTwoAndThreeSix)
{
    // With H = 14 the offset 0,01 lies within H / 300 and counts as right; with H = 3 the limit is
    // exactly 0,01, and the test shows it is not enough.
    const AnswerCase cases[] = {
        {"2*x", -3.3, 10.7, true},       {"2*x+0", -3.3, 10.7, true},  {"2*x+0,01", -3.3, 10.7, true},
        {"2*x+0,01", 0, 3, false},       // H / 300 = 0.01 is not above 0.01
        {"2.1*x", -3.3, 10.7, false},    {"2,03*x", -3.3, 10.7, true}, {"2*x+1", -3.3, 10.7, false},
        {"(6-2)/(3-1)*(x-1)+2", -3.3, 10.7, true},
    };
    Oppgave()->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    for (const AnswerCase& c : cases) {
        // Each case sets its own y range, while x keeps the start view.
        SetView(-3.5, 16.3, c.ymin, c.ymaks, 1, 1);
        Answer(QString::fromUtf8(c.answer));
        EXPECT_EQ(MarkShown(), c.right) << c.answer << " with y from " << c.ymin << " to " << c.ymaks;
        // Wrong answers are still drawn in f and kept as the answer.
        EXPECT_EQ(Document().Slot(0).FavX, QString::fromUtf8(c.answer));
        EXPECT_EQ(Document().Exercise().ToPunkter, QString::fromUtf8(c.answer));
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, RightAnswerPutsTheMarkAboveTheMiddleAgainAndAfterAZoom)
{
    Oppgave()->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Answer(QStringLiteral("2*x"));
    ASSERT_TRUE(MarkShown());
    // The mark is a label of 103 by 112 pixels.
    EXPECT_EQ(R()->size(), QSize(103, 113));
    ExpectPlace(R(), 2 - 0.06 * 19.8, -(4 + 0.1 * 14));
    const QObjectList stack = w.graphView()->children();  // back to front
    // Children are listed back to front, so a lower index means the mark is drawn under the answer
    // row.
    EXPECT_LT(stack.indexOf(R()), stack.indexOf(NyePunkter())) << "the mark must not hide the answer row";
    const QPoint first = R()->pos();
    Answer(QStringLiteral("2*x"));
    EXPECT_TRUE(MarkShown());
    // Answering right again leaves the mark where it stood.
    EXPECT_EQ(R()->pos(), first);

    SetView(0, 10, 0, 10, 1, 1);
    EXPECT_TRUE(MarkShown());
    // After the zoom to width 10 and height 10 the mark moves to 2 - 0.06 * 10 = 1.4 and -(4 + 0.1
    // * 10) = -5, and the points move with it.
    ExpectPlace(R(), 2 - 0.6, -(4 + 1));
    ExpectPlace(P(0), 1, -2);
    ExpectPlace(P(1), 3, -6);
}

// An answer in school notation is taken into the language, shown so in the box and judged as meant;
// the minus before 2x is the sign of 2x, not of the whole line.
TEST_F(LineExerciseTest, AnAnswerInSchoolNotationIsTakenIntoTheLanguageAndJudged)
{
    const AnswerCase cases[] = {
        {"2x", -3.3, 10.7, true},
        {"-2x+4", -3.3, 10.7, false},
        {"3(x-1)-1", -3.3, 10.7, false},
        {"2(x-1)+2", -3.3, 10.7, true},
    };
    // These are the forms each answer is taken into: a star is added for each product, and the
    // leading minus becomes ÷, the sign of 2*x alone.
    const char* const taken[] = {"2*x", "÷2*x+4", "3*(x-1)-1", "2*(x-1)+2"};
    Oppgave()->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Answer(QString::fromUtf8(cases[i].answer));
        EXPECT_EQ(MarkShown(), cases[i].right) << cases[i].answer;
        EXPECT_EQ(ToPunkter()->text().toStdString(), taken[i]);
        EXPECT_EQ(Document().Slot(0).FavX.toStdString(), taken[i]);
    }
    Answer(QStringLiteral("-2x+4"));
    // With the sign on 2x alone, f(1) = -2 + 4 = 2; a minus over the whole line would give -(2 +
    // 4) = -6.
    const std::optional<double> y = Resolve(Document().Content()).curves[0]->sampler->At(1);
    ASSERT_TRUE(y);
    EXPECT_EQ(*y, 2);
    EXPECT_TRUE(messages.isEmpty());
}

// An answer the engine refuses is named in its message and changes nothing: the graph stays as it
// was, and the box keeps the answer for the pupil to correct.
TEST_F(LineExerciseTest, RefusedAnswerGivesTheEngineMessageAndLeavesTheGraphAsItWas)
{
    Oppgave()->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Type(QStringLiteral("2*"));
    const GraphContent before = Document().Content();
    PutLabelAside();
    TegnLinje()->click();
    Redraw();
    ASSERT_EQ(messages.size(), 1);
    // The message names the engine's error number, its text and the place of the fault, the second
    // character «*».
    EXPECT_EQ(messages.front(), QStringLiteral("Feilnr = 3\nSavner tall i f(x).\nved tegn 2: «*»"));
    EXPECT_EQ(titles.front(), QStringLiteral("Tavik"));
    // The refusal leads to no redraw, so the label put aside stays where it is.
    EXPECT_FALSE(Redrawn());
    EXPECT_TRUE(Document().Content() == before);
    EXPECT_TRUE(Document().Slot(0).FavX.isEmpty());
    EXPECT_EQ(ToPunkter()->text(), QStringLiteral("2*"));
    // The place the message names is selected in the box, so the pupil sees where to correct.
    EXPECT_EQ(ToPunkter()->selectedText(), QStringLiteral("*")) << "the place the message names";

    Answer(QStringLiteral("2*x"));  // the check of the fixture itself: a taken answer redraws
    EXPECT_TRUE(Redrawn());
}

// After a right answer the refused one takes the mark away, and the box still holds what was typed.
TEST_F(LineExerciseTest, RefusedAnswerAfterARightOneHidesTheMarkAndKeepsTheTypedAnswer)
{
    Oppgave()->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Answer(QStringLiteral("2*x"));
    ASSERT_TRUE(MarkShown());
    // A refused answer hides the mark, while f keeps the last taken line.
    Answer(QStringLiteral("2*x*"));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(MarkShown());
    EXPECT_EQ(Document().Slot(0).FavX, QStringLiteral("2*x"));
    EXPECT_EQ(ToPunkter()->text(), QStringLiteral("2*x*"));
}

TEST_F(LineExerciseTest, EmptyAnswerHidesTheMarkEmptiesFAndRedraws)
{
    Oppgave()->trigger();
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    Answer(QStringLiteral("2*x"));
    ASSERT_TRUE(MarkShown());
    PutLabelAside();
    // An empty answer is taken without a message and removes the curve from the plan.
    Answer(QString());
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(Document().Slot(0).FavX.isEmpty());
    EXPECT_FALSE(w.plan().curves[0].has_value());
    EXPECT_TRUE(Redrawn());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, HorizontalLineIsJudgedRightWhenTheConstantIsTyped)
{
    const struct {
        const char* answer;
        bool right;
    } cases[] = {{"3", true}, {"0*x+3", true}, {"3,5", false}, {"0,1*x+3", false}};
    Oppgave()->trigger();
    // Both points have y 3, so the line through them is horizontal.
    SetPoints(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("3"));
    for (const auto& c : cases) {
        Answer(QString::fromUtf8(c.answer));
        EXPECT_EQ(MarkShown(), c.right) << c.answer;
    }
}

TEST_F(LineExerciseTest, PointsThatCannotBeJudgedGiveADrawnLineWithoutMarkOrCrash)
{
    // Point 0 is the broken one.
    const QStringList cases[] = {
        {"2", "1", "2", "5"},     // the same x: a vertical line
        {"1", "to", "3", "6"},    // a y that is no number
        {"3,5,1", "2", "3", "6"},  // an x that is no number
        {"", "2", "3", "6"},      // an x emptied in the dialog
    };
    Oppgave()->trigger();
    for (const QStringList& c : cases) {
        SetPoints(c[0], c[1], c[2], c[3]);
        PutLabelAside();
        // The line is drawn and kept in f even where the points give nothing to judge against.
        Answer(QStringLiteral("2*x"));
        const std::string name = c.join(' ').toStdString();
        EXPECT_TRUE(Redrawn()) << name;
        EXPECT_FALSE(MarkShown()) << name;
        EXPECT_EQ(Document().Slot(0).FavX, QStringLiteral("2*x")) << name;
        EXPECT_TRUE(w.plan().curves[0].has_value()) << name;
        // An empty answer between the cases clears f and the mark for the next case.
        Answer(QString());
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineExerciseTest, AnswerWithoutValueAtZeroIsNotJudgedRight)
{
    Oppgave()->trigger();
    // The points lie on y = 0.
    SetPoints(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0"));
    Answer(QStringLiteral("1/(x*(x-1))"));  // has a value at the start of f's range, not at 0 or 1
    EXPECT_TRUE(messages.isEmpty());
    // An answer that cannot be computed at the places judged gets no mark and no message.
    EXPECT_FALSE(MarkShown());
}

TEST_F(LineExerciseTest, NothingOfTheExerciseShowsWhileItIsOff)
{
    SetPoints(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"));
    // A full update, which shows nothing of the exercise while it is off.
    w.Oppdater(Hva::alt);
    // The exercise's own controls are not even made until it shows one.
    for (const char* name : {"OppgaveY", "ToPunkter", "TegnLinje", "NyePunkter", "R", "P0", "P1"}) {
        const QWidget* control = w.graphView()->findChild<QWidget*>(QString::fromLatin1(name));
        // Either a missing control or a hidden one is accepted, since the controls may not be made
        // yet.
        EXPECT_TRUE(control == nullptr || control->isHidden()) << name;
    }
}

}  // namespace
