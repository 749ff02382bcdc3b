// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphContent.h"

#include "platform/QtText.h"

namespace {

// Indexed by slot: slot 0 is drawn red, slot 1 green and slot 2 blue.
constexpr std::array<Colour, 3> SlotColours{Colours::Red, Colours::Green, Colours::Blue};

// The axis texts of the start view; the font-size texts are left to the caller.
void GiveAxesStartTexts(AxisFields& axes)
{
    // A default GraphState holds the start ranges, so these texts match the numbers of the start
    // view.
    const GraphState start;
    axes.MiniX = QLocaleText(start.Xmin);
    axes.MaksiX = QLocaleText(start.Xmaks);
    axes.MiniY = QLocaleText(start.Ymin);
    axes.MaksiY = QLocaleText(start.Ymaks);
    axes.EnhetX = QStringLiteral("1");
    axes.EnhetY = QStringLiteral("1");
    axes.Hlinjer = true;
    axes.Vlinjer = true;
}

// Every slot follows the whole axis with 50 intervals, no expression, radians, width 1, in its colour.
void GiveSlotsStartValues(std::array<FunctionSlot, 3>& functions)
{
    const GraphState start;
    // The braces fill FunctionSlot in its field order: expression, range from, range to,
    // intervals, whole axis, radians, width and colour.
    for (std::size_t k = 0; k < functions.size(); ++k)
        functions[k] = FunctionSlot{QString(), QLocaleText(start.Xmin), QLocaleText(start.Xmaks), QStringLiteral("50"),
                                true, true, 1, SlotColours[k]};
}

// Every point black, x from -3 to 6, no y; the marker sizes chosen in the point dialog stay.
void GivePointsStartValues(std::array<PointSlot, 10>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Point i gets x = i - 3, so point 0 gets -3 and point 9 gets 6.
        points[i].XPunkt = QIntegerText(static_cast<std::int16_t>(static_cast<int>(i) - 3));
        points[i].YPunkt.clear();
        points[i].FillColor = Colours::Black;
    }
}

}  // namespace

GraphContent StartContent()
{
    GraphContent content;
    GiveAxesStartTexts(content.axes);
    // The font-size texts come from the default view's label sizes, which GiveAxesStartTexts
    // leaves alone.
    content.axes.XFontSt = QIntegerText(content.state.xaksetall);
    content.axes.YFontSt = QIntegerText(content.state.yaksetall);
    GiveSlotsStartValues(content.functions);
    GivePointsStartValues(content.points);
    return content;
}

GraphContent ResetContent(GraphContent content)
{
    const GraphState start;
    GraphState& state = content.state;
    state.vst = start.vst;
    state.hst = start.hst;
    state.xaksetall = start.xaksetall;
    state.yaksetall = start.yaksetall;
    state.Xmin = start.Xmin;
    state.Xmaks = start.Xmaks;
    state.Ymin = start.Ymin;
    state.Ymaks = start.Ymaks;
    state.Xenh = 1;
    state.Yenh = 1;
    // The mark's place survives the reset of the exercise; only the exercise's other fields return
    // to their defaults.
    const Place markPlace = content.exercise.RPlace;
    content.exercise = ExerciseState{};
    content.exercise.RPlace = markPlace;
    // Labels are only hidden; they keep their captions and places.
    for (PointLabelState& label : content.pointLabels)
        label.shown = false;
    GiveAxesStartTexts(content.axes);
    GiveSlotsStartValues(content.functions);
    GivePointsStartValues(content.points);
    return content;
}

GraphContent WithView(GraphContent content, const GraphState& view)
{
    content.state = view;
    content.axes.MiniX = QLocaleText(view.Xmin);
    content.axes.MaksiX = QLocaleText(view.Xmaks);
    content.axes.MiniY = QLocaleText(view.Ymin);
    content.axes.MaksiY = QLocaleText(view.Ymaks);
    content.axes.EnhetX = QLocaleText(view.Xenh);
    content.axes.EnhetY = QLocaleText(view.Yenh);
    // Slots with a typed range of their own keep it. Only slots following the whole axis get the
    // new ends.
    for (FunctionSlot& slot : content.functions) {
        if (!slot.AlleX)
            continue;
        slot.FXfra = QLocaleText(view.Xmin);
        slot.FXtil = QLocaleText(view.Xmaks);
    }
    return content;
}
