// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Axes.h"

#include "graph/Graph.h"
#include "platform/QtText.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Tick labels as plain records: one text character is 0.1 units wide and labels are 0.4 high.
class FakeTickLabels : public TickLabels {
public:
    struct Label {
        QString caption;
        double left = 0, top = 0;
        bool visible = false;
    };
    // Keyed by axis and a 1-based index; Captions reads indices 1 to count and throws on any index
    // that was never prepared.
    std::map<std::pair<Axis, int>, Label> labels;

    // Only visibility is cleared; captions and positions stay until the next Prepare or Place.
    void HideAll() override
    {
        for (auto& [key, label] : labels)
            label.visible = false;
    }
    // The last argument is ignored. A label is 0.1 wide for each character, so "10" is 0.2 by 0.4.
    QSizeF Prepare(Axis axis, int n, const QString& caption, int) override
    {
        labels[{axis, n}].caption = caption;
        return {0.1 * caption.size(), 0.4};
    }
    void Place(Axis axis, int n, double left, double top, bool visible) override
    {
        Label& label = labels[{axis, n}];
        label.left = left;
        label.top = top;
        label.visible = visible;
    }
    // The label offsets checked below are fractions of this 0.8: 0.4 is half and 0.2 is a quarter.
    double TemplateWidth() override { return 0.8; }

    QStringList Captions(Axis axis, int count) const
    {
        QStringList captions;
        for (int n = 1; n <= count; ++n)
            captions << labels.at({axis, n}).caption;
        return captions;
    }
};

class AxesTest : public testing::Test {
protected:
    AxesTest() : surface(QSize(396, 280), 1.0) { surface.BackColor = Colours::GraphBackground; }
    // Draws the axes of the view as a redraw plans them.
    AxisTicks Draw()
    {
        GraphContent content;
        content.state = state;
        const Plan plan = Resolve(content);
        TegnAkser(surface, plan, labels);
        return plan.ticks;
    }
    // Axis lines and grid lines are told apart only by colour.
    std::vector<SurfaceOp> LinesInColour(Colour colour) const
    {
        std::vector<SurfaceOp> found;
        for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Line))
            if (op.colour == colour)
                found.push_back(op);
        return found;
    }
    RecordingSurface surface;
    GraphState state;
    FakeTickLabels labels;
};

}  // namespace

TEST_F(AxesTest, StartViewHasTwentyXAndFourteenYTicksWithTheZeroLabelsHidden)
{
    const AxisTicks ticks = Draw();
    // Worked: x runs from -3.5 to 16.3 with unit 1, giving the ticks -3 to 16, which is 20; y runs
    // from -3.3 to 10.7, giving 10 down to -3, which is 14, listed from the top.
    EXPECT_EQ(ticks.x, std::vector<double>({-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(ticks.y, std::vector<double>({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3}));
    EXPECT_EQ(labels.Captions(Axis::X, 20).join(' '), "-3 -2 -1 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    EXPECT_EQ(labels.Captions(Axis::Y, 14).join(' '), "10 9 8 7 6 5 4 3 2 1 0 -1 -2 -3");
    // The zero labels, x index 4 and y index 11, are prepared but hidden.
    EXPECT_FALSE((labels.labels[{Axis::X, 4}].visible));
    EXPECT_TRUE((labels.labels[{Axis::X, 5}].visible));
    EXPECT_FALSE((labels.labels[{Axis::Y, 11}].visible));
    // x label "1": centred on its tick, half a label height below the x axis.
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::X, 5}].left), 1 - 0.05);
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::X, 5}].top), 0.2);
    // y label "10": its right end W0/4 left of the y axis, its middle just below the tick.
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::Y, 1}].left), -0.2 - 0.2);
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::Y, 1}].top), -10 - 0.4 / 2.1);
    // The surface's y runs downwards, so its top is minus Ymaks, -10.7.
    EXPECT_EQ(surface.ScaleLeft, -3.5);
    EXPECT_EQ(surface.ScaleTop, -10.7);
}

TEST_F(AxesTest, DrawsVerticalLinesBeforeHorizontalOnesAndTheAxesThroughTheOrigin)
{
    Draw();
    const auto axes = LinesInColour(Colours::AxisLines);
    const auto grid = LinesInColour(Colours::GridLines);
    // One grid line fewer than the ticks on each axis, 19 and 13; the line at 0 is the axis
    // itself.
    EXPECT_EQ(grid.size(), 19u + 13u);
    const auto yAxis = std::find_if(axes.begin(), axes.end(), [](const SurfaceOp& op) { return op.x1 == 0 && op.x2 == 0; });
    ASSERT_NE(yAxis, axes.end());
    EXPECT_EQ(yAxis->y1, -10.7);
    // The y axis spans the whole height in surface units, from -10.7 to 3.3, which is minus 10.7
    // to minus -3.3.
    EXPECT_EQ(yAxis->y2, 3.3);
    const auto lines = surface.OpsOfKind(SurfaceOp::Kind::Line);
    const auto firstHorizontal = std::find_if(lines.begin(), lines.end(), [](const SurfaceOp& op) { return op.y1 == op.y2; });
    const bool verticalAfter = std::any_of(firstHorizontal, lines.end(), [](const SurfaceOp& op) { return op.x1 == op.x2 && op.y1 != op.y2; });
    EXPECT_FALSE(verticalAfter);
}

TEST_F(AxesTest, LabelsStayInsideWhenAnAxisLiesOutsideTheView)
{
    state.Xmin = 2.3;
    state.Xmaks = 9;
    state.Ymin = 0;
    state.Ymaks = 10;
    Draw();
    // With Xmin 2.3 the first tick is 3.
    EXPECT_EQ((labels.labels[{Axis::X, 1}].caption), "3");
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::Y, 1}].left), 2.3 + 0.4);   // W0/2 right of the left edge
    // The x axis lies on the lower edge, so its labels move up: 0.4 for the height plus 0.2.
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::X, 1}].top), -0.0 - 0.6);   // bottom half a height above the edge
    state.Ymin = -10;
    state.Ymaks = -2;
    state.Xmin = -9;
    state.Xmaks = -1;
    Draw();
    // With Ymaks -2 the x axis lies above the view, so the labels hang 0.2 below the top edge, at
    // surface y 2. With Xmaks -1 the first y label "-2", 0.2 wide, ends 0.2 left of the right
    // edge.
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::X, 1}].top), 2 + 0.2);
    EXPECT_DOUBLE_EQ((labels.labels[{Axis::Y, 1}].left), -1 - 0.2 - 0.2);
}

TEST_F(AxesTest, WithoutVerticalGridTheTicksAndTheYAxisRemain)
{
    state.vst = 0;
    Draw();
    for (const SurfaceOp& op : LinesInColour(Colours::GridLines))
        EXPECT_EQ(op.y1, op.y2) << "vertical grid line at " << op.x1;
    // Without vertical grid lines these lines remain in the axis colour: the two axes plus 19 and
    // 13.
    EXPECT_EQ(LinesInColour(Colours::AxisLines).size(), 1u + 19u + 1u + 13u);
}

TEST_F(AxesTest, TickCaptionsAreRoundedDecimals)
{
    state.Xmin = 0.05;
    state.Xmaks = 0.95;
    state.Xenh = 0.1;
    Draw();
    // Ticks start at 0.1, the first multiple after 0.05, and are rounded before they are shown
    // with a decimal comma, so a sum such as 0.30000000000000004 is shown as "0,3".
    EXPECT_EQ(labels.Captions(Axis::X, 9).join(' '), "0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9");
}

TEST_F(AxesTest, UnusableUnitsAndRangesAreReplacedInTheDocumentAndDrawnWithoutHanging)
{
    struct Case {
        double xmin, xmaks, xenh;
        double expectedUnit;
    };
    const Case cases[] = {
        {-3.5, 16.3, 0, 1}, {-3.5, 16.3, -2, 1}, {-3.5, 16.3, 0.01, 1}, {0, 100, 1e-300, 10},
        {5, 5, 1, 1},  // widened to 5 … 6
        {1e300, 1.2e300, 1e-300, 1e298},  // both ends over the unit are infinite: no count at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xmin << " " << c.xmaks << " " << c.xenh);
        // A fresh graph for each case, so a repaired value never carries over; the repair happens
        // in Edit, before any drawing.
        Graph graph;
        graph.Edit([&c](GraphContent& content) {
            content.state.Xmin = c.xmin;
            content.state.Xmaks = c.xmaks;
            content.state.Xenh = c.xenh;
        });
        const GraphState& view = graph.State();
        EXPECT_DOUBLE_EQ(view.Xenh, c.expectedUnit);
        // The unit text in the document is rewritten to the unit that is drawn.
        EXPECT_EQ(graph.Axes().EnhetX, QLocaleText(view.Xenh)) << "the pupil reads the unit drawn";
        EXPECT_GT(view.Xmaks, view.Xmin);

        const Plan plan = Resolve(graph.Content());
        // The case is drawn on the shared surface and labels; the first caption must match the
        // first planned tick, and the count must stay within MaxTickLabels.
        TegnAkser(surface, plan, labels);
        EXPECT_FALSE(plan.ticks.x.empty());
        EXPECT_LE(plan.ticks.x.size(), std::size_t{MaxTickLabels});
        EXPECT_EQ((labels.labels[{Axis::X, 1}].caption), QLocaleText(plan.ticks.x.front()));
    }
}
