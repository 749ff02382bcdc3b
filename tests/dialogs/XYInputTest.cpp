// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/XYInput.h"

#include "dialogs/MarkerBox.h"
#include "graph/Graph.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A graph with the start values and its point dialog, shown; the graph's changes are counted.
class XYInputTest : public testing::Test {
protected:
    // The connection is made before the dialog is shown, so every Changed from then on is recorded
    // with its Parts; the tests that expect no change rely on this list.
    XYInputTest()
    {
        QObject::connect(&graph, &Graph::Changed, [this](Graph::Parts parts) { changes.push_back(parts); });
        dialog.show();
    }

    void LeftClick(int i) { QTest::mouseClick(dialog.Pkt[i], Qt::LeftButton); }
    void RightClick(int i) { QTest::mouseClick(dialog.Pkt[i], Qt::RightButton); }
    // Reads the ten fields in column order, so a whole row can be compared with one list.
    QStringList Texts(const std::array<QLineEdit*, 10>& fields)
    {
        QStringList texts;
        for (const QLineEdit* field : fields)
            texts << field->text();
        return texts;
    }

    Graph graph;
    XYInput dialog{graph, nullptr};
    std::vector<Graph::Parts> changes;
};

TEST_F(XYInputTest, ColumnsOneToNineCopyColumnZeroAndShowTheStartPoints)
{
    for (int i = 1; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog.YPunkt[i]->font(), dialog.YPunkt[0]->font());
        EXPECT_FALSE(dialog.XPunkt[i]->hasFrame());
    }
    EXPECT_EQ(dialog.windowTitle(), "Skriv inn punktverdier:");
    EXPECT_EQ(Texts(dialog.XPunkt), (QStringList{"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Texts(dialog.YPunkt), QStringList(10, QString()));
}

TEST_F(XYInputTest, AChangeWhileOpenShowsOnlyTheChangedFieldsAndKeepsWhatIsBeingTyped)
{
    // Typed but not drawn, and the right click gives marker 2 the first colour of the counter; the
    // edit from outside must leave both alone.
    dialog.YPunkt[1]->setText("7");  // typed, not yet drawn
    RightClick(2);
    // The edit touches only points 5 and 6, and only those fields and markers are refreshed in the
    // open dialog.
    graph.Edit([](GraphContent& content) {
        content.points[5].YPunkt = QStringLiteral("4");  // drawn from elsewhere
        content.points[6].FillColor = Colours::Orange;
    });
    EXPECT_EQ(dialog.YPunkt[5]->text(), "4");
    EXPECT_EQ(dialog.Pkt[6]->FillColor(), Colours::Orange);
    EXPECT_EQ(dialog.YPunkt[1]->text(), "7");
    EXPECT_EQ(dialog.Pkt[2]->FillColor(), Colours::Red);
}

TEST_F(XYInputTest, LeftClicksStepTheSharedSizeCounter)
{
    // The size counter is shared by all markers: it starts at 20, and each left click takes the
    // next size. Here 30 and 40 go to marker 0 and 50 to marker 5, while marker 1, never clicked,
    // keeps 20.
    LeftClick(0);
    LeftClick(0);
    LeftClick(5);
    EXPECT_EQ(dialog.Pkt[0]->Radius(), 40);
    EXPECT_EQ(dialog.Pkt[5]->Radius(), 50);
    EXPECT_EQ(dialog.Pkt[1]->Radius(), 20);
    // The counter moves on to 60 and then wraps to 20, so marker 1 ends at 20 again and reaches 30
    // on the next click.
    LeftClick(1);
    LeftClick(1);
    EXPECT_EQ(dialog.Pkt[1]->Radius(), 20) << "after 60 the sizes start again at 20";
    LeftClick(1);
    EXPECT_EQ(dialog.Pkt[1]->Radius(), 30);
}

TEST_F(XYInputTest, OtherClicksStepTheSharedColourCounter)
{
    // Five colours in turn, and the sixth click is back at Red. The counter is shared, so the
    // click on marker 5 gets Red even though that marker was never clicked.
    const std::array<Colour, 6> expected{Colours::Red, Colours::Green, Colours::Blue, Colours::Orange, Colours::Black,
                                         Colours::Red};
    for (int click = 0; click < 6; ++click) {
        RightClick(click);
        EXPECT_EQ(dialog.Pkt[click]->FillColor(), expected[click]) << "click " << click;
    }
    // A middle click counts like a right click and takes the next colour after the Red of the
    // sixth click.
    QTest::mouseClick(dialog.Pkt[9], Qt::MiddleButton);
    EXPECT_EQ(dialog.Pkt[9]->FillColor(), Colours::Green);
    EXPECT_TRUE(changes.empty()) << "the markers change the graph only when it is drawn";
}

TEST_F(XYInputTest, SettAlleLikGivesEveryMarkerTheFirstOnesColourAndSize)
{
    // Marker 0 ends with radius 40 and colour Red, the values every marker must copy; marker 5
    // (50) and marker 7 (Green) are made to differ first.
    LeftClick(0);
    LeftClick(0);
    LeftClick(5);
    RightClick(0);
    RightClick(7);
    dialog.XPunkt[4]->setText("7");
    dialog.AlleLikKnappen->click();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dialog.Pkt[i]->Radius(), 40) << i;
        EXPECT_EQ(dialog.Pkt[i]->FillColor(), Colours::Red) << i;
    }
    // Only markers change; the typed text in the fields stays as it was.
    EXPECT_EQ(dialog.XPunkt[4]->text(), "7");
}

struct KeyCase {
    bool fromX;
    int from;
    Qt::Key key;
    bool toX;
    int to;
};

TEST_F(XYInputTest, ArrowAndTabKeysWalkTheTable)
{
    // Left and right stay within a row and stop at columns 0 and 9 without wrapping. Down goes
    // from x to the y of the same column and up goes back. Up on the x row, down on the y row and
    // a letter key keep the focus. Tab goes from x to the y of the same point.
    const KeyCase cases[] = {
        {true, 3, Qt::Key_Right, true, 4},  {true, 3, Qt::Key_Left, true, 2},   {false, 4, Qt::Key_Left, false, 3},
        {false, 4, Qt::Key_Right, false, 5}, {true, 2, Qt::Key_Down, false, 2}, {false, 2, Qt::Key_Up, true, 2},
        {false, 9, Qt::Key_Right, false, 9}, {true, 0, Qt::Key_Left, true, 0},  {true, 9, Qt::Key_Right, true, 9},
        {false, 0, Qt::Key_Left, false, 0},  {true, 2, Qt::Key_Up, true, 2},    {false, 6, Qt::Key_Down, false, 6},
        {true, 5, Qt::Key_A, true, 5},      {true, 0, Qt::Key_Tab, false, 0},  {true, 9, Qt::Key_Tab, false, 9},
    };
    for (const KeyCase& c : cases) {
        QLineEdit* from = (c.fromX ? dialog.XPunkt : dialog.YPunkt)[c.from];
        QLineEdit* to = (c.toX ? dialog.XPunkt : dialog.YPunkt)[c.to];
        from->setFocus();
        QTest::keyClick(from, c.key);
        EXPECT_EQ(dialog.focusWidget(), to) << (c.fromX ? "XPunkt " : "YPunkt ") << c.from << " key " << c.key;
    }
    // Tab runs point by point: from y of a point to its marker, which takes the keyboard too, and on
    // to x of the next point.
    dialog.YPunkt[3]->setFocus();
    QTest::keyClick(dialog.YPunkt[3], Qt::Key_Tab);
    ASSERT_EQ(dialog.focusWidget(), dialog.Pkt[3]);
    const auto radius = dialog.Pkt[3]->Radius();
    const Colour colour = dialog.Pkt[3]->FillColor();
    // Space acts as a left click: the size changes and the colour does not.
    QTest::keyClick(dialog.Pkt[3], Qt::Key_Space);  // as the left button: the next size
    EXPECT_NE(dialog.Pkt[3]->Radius(), radius);
    EXPECT_EQ(dialog.Pkt[3]->FillColor(), colour);
    QTest::keyClick(dialog.Pkt[3], Qt::Key_Down);  // as the right button: the next colour
    EXPECT_NE(dialog.Pkt[3]->FillColor(), colour);
    QTest::keyClick(dialog.Pkt[3], Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), dialog.XPunkt[4]);
}

TEST_F(XYInputTest, TegnStoresThePointsSizesAndLabelsInOneChange)
{
    // Etiketter is set first and the list is cleared, so only the change from Tegn is counted.
    graph.Edit([](GraphContent& content) { content.Etiketter = true; });
    changes.clear();
    // One left click gives marker 2 radius 30, which must be stored; marker 0 keeps the start size
    // 20.
    LeftClick(2);
    dialog.YPunkt[0]->setText("2.5");
    dialog.YPunkt[3]->setText("1");
    dialog.OKTegn->click();

    // "2.5" typed in a y field is accepted and written back with a decimal comma, in the field and
    // in the document.
    EXPECT_EQ(dialog.YPunkt[0]->text(), "2,5");
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(graph.Point(0).YPunkt, "2,5");
    EXPECT_EQ(graph.Point(2).Radius, 30);
    EXPECT_EQ(graph.State().r[2], 30);
    EXPECT_EQ(graph.State().r[0], 20);
    // Labels are shown only for points 0 and 3, the ones with a y value; the caption pairs the
    // start x of -3 with the y text.
    EXPECT_TRUE(graph.PointLabel(0).shown);
    EXPECT_TRUE(graph.PointLabel(3).shown);
    EXPECT_FALSE(graph.PointLabel(1).shown);
    EXPECT_EQ(graph.PointLabel(0).caption, "(-3 , 2,5)");
}

TEST_F(XYInputTest, TegnLeavesTheLabelsHiddenWithoutEtiketter)
{
    dialog.YPunkt[0]->setText("1");
    dialog.OKTegn->click();
    EXPECT_FALSE(graph.PointLabel(0).shown);
    // Without Etiketter the caption is still made, but the label stays hidden.
    EXPECT_EQ(graph.PointLabel(0).caption, "(-3 , 1)");
}

TEST_F(XYInputTest, TegnNamesAPointWhoseFieldIsNoNumberStoresNothingAndStaysOpen)
{
    struct Case {
        const char* x;
        const char* y;
        const char* named;
    };
    // The message counts points from 1, so index 3 is "Punkt nr. 4", and it quotes the field text
    // in « »; "1.5" in an x field is not a number, and an empty x is quoted as «».
    const Case cases[] = {{"2", "abc", "«abc»"}, {"1.5", "2", "«1.5»"}, {"", "2", "«»"}};
    dialog.YPunkt[1]->setText("5");
    for (const Case& c : cases) {
        dialog.XPunkt[3]->setText(c.x);
        dialog.YPunkt[3]->setText(c.y);
        QStringList messages;
        // Message boxes are caught as text while Tegn runs, and the catcher is removed again
        // afterwards.
        InterceptMessages([&](const QString& text, const QString&) { messages << text; });
        dialog.OKTegn->click();
        InterceptMessages({});
        ASSERT_EQ(messages.size(), 1) << c.x << " " << c.y;
        EXPECT_TRUE(messages[0].startsWith(QString("Punkt nr. 4 kan ikke tegnes: %1 er ikke et tall.").arg(c.named)))
            << messages[0].toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(changes.empty()) << "not even the points that are numbers are stored";
    EXPECT_EQ(graph.Point(1).YPunkt, "");
    // Point 3 with x "abc" and an empty y is skipped, so Tegn closes and stores the x text as
    // typed.
    dialog.XPunkt[3]->setText("abc");
    dialog.YPunkt[3]->clear();
    dialog.OKTegn->click();
    EXPECT_FALSE(dialog.isVisible()) << "a point without y is not drawn, whatever its x";
    EXPECT_EQ(graph.Point(3).XPunkt, "abc");
}

TEST_F(XYInputTest, GlemDetAfterPussUtReloadsThePointsColoursAndSizes)
{
    // The graph is edited while the dialog is hidden, so the next show loads point 4's y of "3"
    // from the document.
    dialog.hide();
    graph.Edit([](GraphContent& content) { content.points[4].YPunkt = QStringLiteral("3"); });
    dialog.show();
    const QStringList xs = Texts(dialog.XPunkt);
    const QStringList ys = Texts(dialog.YPunkt);
    RightClick(1);
    LeftClick(1);

    // PussUt empties all twenty fields and puts the focus on the first x, and the dialog stays
    // open.
    dialog.PussUtKnappen->click();
    EXPECT_EQ(Texts(dialog.XPunkt) + Texts(dialog.YPunkt), QStringList(20, QString()));
    EXPECT_EQ(dialog.focusWidget(), dialog.XPunkt[0]);
    EXPECT_TRUE(dialog.isVisible());

    // Avbryt brings back the fields, colours and sizes as they were when shown; the document is
    // not touched.
    dialog.AvbrytKnappen->click();
    EXPECT_EQ(Texts(dialog.XPunkt), xs);
    EXPECT_EQ(Texts(dialog.YPunkt), ys);
    EXPECT_EQ(dialog.Pkt[1]->FillColor(), Colours::Black);
    EXPECT_EQ(dialog.Pkt[1]->Radius(), 20);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(graph.Point(4).YPunkt, "3");
}

TEST_F(XYInputTest, EscapeForgetsTheEditsAsGlemDetDoes)
{
    const QStringList ys = Texts(dialog.YPunkt);
    dialog.YPunkt[2]->setFocus();
    QTest::keyClicks(dialog.YPunkt[2], QStringLiteral("4,5"));
    // Escape in a field acts as Avbryt: the typed "4,5" is dropped and nothing is stored.
    QTest::keyClick(dialog.YPunkt[2], Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Texts(dialog.YPunkt), ys);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
