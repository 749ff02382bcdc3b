// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "widgets/MessageBox.h"
#include "window/GraphView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class XYInputTest : public testing::Test {
protected:
    XYInputTest() : dialog(w.xyInput()) {}

    void LeftClick(int i) { QTest::mouseClick(dialog.Pkt[i], Qt::LeftButton); }
    void RightClick(int i) { QTest::mouseClick(dialog.Pkt[i], Qt::RightButton); }
    QStringList Texts(const std::array<QLineEdit*, 10>& fields)
    {
        QStringList texts;
        for (const QLineEdit* field : fields)
            texts << field->text();
        return texts;
    }

    TavikWindow w;
    XYInput& dialog;
};

TEST_F(XYInputTest, ColumnsOneToNineCopyColumnZeroAndStartWithTheirNumbers)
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

TEST_F(XYInputTest, LeftClicksStepTheSharedSizeCounter)
{
    LeftClick(0);
    LeftClick(0);
    LeftClick(5);
    EXPECT_EQ(dialog.Pkt[0]->Radius(), 40);
    EXPECT_EQ(dialog.Pkt[5]->Radius(), 50);
    EXPECT_EQ(dialog.Pkt[1]->Radius(), 20);
    LeftClick(1);
    LeftClick(1);
    EXPECT_EQ(dialog.Pkt[1]->Radius(), 20) << "after 60 the sizes start again at 20";
    LeftClick(1);
    EXPECT_EQ(dialog.Pkt[1]->Radius(), 30);
}

TEST_F(XYInputTest, OtherClicksStepTheSharedColourCounter)
{
    const std::array<Colour, 6> expected{Colours::Red, Colours::Green, Colours::Blue, Colours::Orange, Colours::Black,
                                         Colours::Red};
    for (int click = 0; click < 6; ++click) {
        RightClick(click);
        EXPECT_EQ(dialog.Pkt[click]->FillColor(), expected[click]) << "click " << click;
    }
    QTest::mouseClick(dialog.Pkt[9], Qt::MiddleButton);
    EXPECT_EQ(dialog.Pkt[9]->FillColor(), Colours::Green);
}

TEST_F(XYInputTest, SettAlleLikGivesEveryMarkerTheFirstOnesColourAndSize)
{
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
    const KeyCase cases[] = {
        {true, 3, Qt::Key_Right, true, 4},  {true, 3, Qt::Key_Left, true, 2},   {false, 4, Qt::Key_Left, false, 3},
        {false, 4, Qt::Key_Right, false, 5}, {true, 2, Qt::Key_Down, false, 2}, {false, 2, Qt::Key_Up, true, 2},
        {false, 9, Qt::Key_Right, false, 9}, {true, 0, Qt::Key_Left, true, 0},  {true, 9, Qt::Key_Right, true, 9},
        {false, 0, Qt::Key_Left, false, 0},  {true, 2, Qt::Key_Up, true, 2},    {false, 6, Qt::Key_Down, false, 6},
        {true, 5, Qt::Key_A, true, 5},      {false, 0, Qt::Key_Tab, false, 1}, {false, 9, Qt::Key_Tab, true, 0},
    };
    dialog.show();
    for (const KeyCase& c : cases) {
        QLineEdit* from = (c.fromX ? dialog.XPunkt : dialog.YPunkt)[c.from];
        QLineEdit* to = (c.toX ? dialog.XPunkt : dialog.YPunkt)[c.to];
        from->setFocus();
        QTest::keyClick(from, c.key);
        EXPECT_EQ(dialog.focusWidget(), to) << (c.fromX ? "XPunkt " : "YPunkt ") << c.from << " key " << c.key;
    }
}

TEST_F(XYInputTest, TegnCopiesTheSizesTurnsPointsIntoCommasAndShowsTheLabelsOfGivenPoints)
{
    w.Etiketter->setChecked(true);
    LeftClick(2);
    dialog.show();
    dialog.YPunkt[0]->setText("2.5");
    dialog.YPunkt[3]->setText("1");
    dialog.OKTegn->click();

    EXPECT_EQ(dialog.YPunkt[0]->text(), "2,5");
    EXPECT_EQ(w.r[2], 30);
    EXPECT_EQ(w.r[0], 20);
    EXPECT_TRUE(w.P[0]->isVisibleTo(&w.graph()));
    EXPECT_TRUE(w.P[3]->isVisibleTo(&w.graph()));
    EXPECT_FALSE(w.P[1]->isVisibleTo(&w.graph()));
    EXPECT_EQ(w.P[0]->text(), "(-3 , 2,5)");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(XYInputTest, TegnLeavesTheLabelsHiddenWithoutEtiketter)
{
    dialog.YPunkt[0]->setText("1");
    dialog.OKTegn->click();
    EXPECT_FALSE(w.P[0]->isVisibleTo(&w.graph()));
    EXPECT_EQ(w.P[0]->text(), "(-3 , 1)");
}

TEST_F(XYInputTest, TegnNamesAPointWhoseFieldIsNoNumberAndStaysOpen)
{
    struct Case {
        const char* x;
        const char* y;
        const char* named;
    };
    const Case cases[] = {{"2", "abc", "«abc»"}, {"1.5", "2", "«1.5»"}, {"", "2", "«»"}};
    dialog.show();
    for (const Case& c : cases) {
        dialog.XPunkt[3]->setText(c.x);
        dialog.YPunkt[3]->setText(c.y);
        QStringList messages;
        InterceptMessages([&](const QString& text, const QString&) { messages << text; });
        dialog.OKTegn->click();
        InterceptMessages({});
        ASSERT_EQ(messages.size(), 1) << c.x << " " << c.y;
        EXPECT_TRUE(messages[0].startsWith(QString("Punkt nr. 4 kan ikke tegnes: %1 er ikke et tall.").arg(c.named)))
            << messages[0].toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    dialog.XPunkt[3]->setText("abc");
    dialog.YPunkt[3]->clear();
    dialog.OKTegn->click();
    EXPECT_FALSE(dialog.isVisible()) << "a point without y is not drawn, whatever its x";
}

TEST_F(XYInputTest, GlemDetAfterPussUtRestoresTheCoordinatesOfTheLastShow)
{
    dialog.YPunkt[4]->setText("3");
    dialog.show();
    const QStringList xs = Texts(dialog.XPunkt);
    const QStringList ys = Texts(dialog.YPunkt);
    RightClick(1);

    dialog.PussUtKnappen->click();
    EXPECT_EQ(Texts(dialog.XPunkt) + Texts(dialog.YPunkt), QStringList(20, QString()));
    EXPECT_EQ(dialog.focusWidget(), dialog.XPunkt[0]);
    EXPECT_TRUE(dialog.isVisible());

    dialog.AvbrytKnappen->click();
    EXPECT_EQ(Texts(dialog.XPunkt), xs);
    EXPECT_EQ(Texts(dialog.YPunkt), ys);
    EXPECT_EQ(dialog.Pkt[1]->FillColor(), Colours::Red) << "colours are not put back";
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(XYInputTest, EscapeForgetsTheEditsAsGlemDetDoes)
{
    dialog.show();
    const QStringList ys = Texts(dialog.YPunkt);
    dialog.YPunkt[2]->setFocus();
    QTest::keyClicks(dialog.YPunkt[2], QStringLiteral("4,5"));
    QTest::keyClick(dialog.YPunkt[2], Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Texts(dialog.YPunkt), ys);
}

}  // namespace
