// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "graph/GraphState.h"
#include "graph/Redraw.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The dialogs on their own, with a window that only counts what is asked of it.
class RecordsTest : public testing::Test, public GraphHost {
protected:
    void Oppdater(Hva) override { ++redraws; }
    void ShowPointLabel(int, bool) override {}
    bool LabelsShown() const override { return false; }

    GraphState state;
    int redraws = 0;
    AkseInput axes{state, *this, nullptr};
    FInput functions{state, *this, axes, nullptr};
    XYInput points{state, *this, nullptr};
};

TEST_F(RecordsTest, AFunctionSlotIsReadAsItsFieldsHoldItAndWrittenBack)
{
    functions.FavX[1]->setText(QStringLiteral("2*x^2-1"));
    functions.AlleX[1]->setChecked(false);
    functions.FXfra[1]->setText(QStringLiteral("-1,5"));
    functions.FXtil[1]->setText(QStringLiteral("abc"));
    functions.AntPlott[1]->setText(QStringLiteral("200"));
    functions.Radianer[1]->setChecked(false);
    functions.Strek[1]->SetDrawWidth(2);
    functions.Strek[1]->SetFillColor(Colours::Orange);
    const FunctionSlot read = functions.Slot(1);
    EXPECT_EQ(read, (FunctionSlot{"2*x^2-1", "-1,5", "abc", "200", false, false, 2, Colours::Orange}));

    functions.SetSlot(2, read);
    EXPECT_EQ(functions.Slot(2), read);
    EXPECT_EQ(redraws, 0) << "reading and writing fields draws nothing";
}

TEST_F(RecordsTest, APointIsReadAsItsFieldsHoldItAndWrittenBack)
{
    points.XPunkt[4]->setText(QStringLiteral("2"));
    points.YPunkt[4]->setText(QStringLiteral("1,5"));
    points.Pkt[4]->SetFillColor(Colours::Blue);
    points.Pkt[4]->SetRadius(40);
    const PointSlot read = points.Point(4);
    EXPECT_EQ(read, (PointSlot{"2", "1,5", Colours::Blue, 40}));
    points.SetPoint(9, read);
    EXPECT_EQ(points.Point(9), read);
}

TEST_F(RecordsTest, TheAxisFieldsAreReadAsTheyStandAndWrittenBack)
{
    const AxisFields typed{"-2", "abc", "0", "5", "0,5", "", "10", "14", false, true};
    axes.SetAxes(typed);
    EXPECT_EQ(axes.Axes(), typed);
    EXPECT_EQ(axes.MaksiX->text(), QStringLiteral("abc"));
    EXPECT_FALSE(axes.Hlinjer->isChecked());
    EXPECT_EQ(state.Xmaks, GraphState().Xmaks) << "writing the fields leaves the graph state alone";
}

}  // namespace
