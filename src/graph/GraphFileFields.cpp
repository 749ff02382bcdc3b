// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphFileFields.h"

#include "graph/AxisTexts.h"

namespace {

AxisRecord CollectAxis(const AxisFields& a)
{
    // The grid switches are written as 1 or 0.
    return {a.MiniX, a.MaksiX, a.MiniY, a.MaksiY, a.EnhetX, a.EnhetY, a.Hlinjer ? 1 : 0, a.Vlinjer ? 1 : 0};
}

SlotRecord CollectSlot(const FunctionSlot& f)
{
    // The colour is stored as its 32 bits in a signed field, and SlotOf reads it back with the
    // opposite cast.
    return {f.AlleX ? 1 : 0, f.AntPlott, f.FavX, f.FXfra, f.FXtil, f.Radianer ? 1 : 0, f.DrawWidth,
            static_cast<std::int32_t>(f.FillColor)};
}

PointRecord CollectPoint(const PointSlot& p)
{
    return {static_cast<std::int32_t>(p.FillColor), p.XPunkt, p.YPunkt};
}

// Only point labels 0 and 1 have fields in the file. Their places and the mark's place are
// narrowed from double to float, so a saved place can differ slightly from the one shown.
ExerciseRecord CollectExercise(const GraphContent& content)
{
    const ExerciseState& x = content.exercise;
    const PointLabelState& p0 = content.pointLabels[0];
    const PointLabelState& p1 = content.pointLabels[1];
    ExerciseRecord e;
    e.Oppgave = x.Oppgave;
    e.OppgaveYVisible = x.OppgaveYShown;
    e.ToPunkterVisible = x.ToPunkterShown;
    e.ToPunkter = x.ToPunkter;
    e.TegnLinjeVisible = x.TegnLinjeShown;
    e.NyePunkterVisible = x.NyePunkterShown;
    e.P0Visible = p0.shown;
    e.P1Visible = p1.shown;
    e.RVisible = x.RShown;
    e.RLeft = static_cast<float>(x.RPlace.left);
    e.RTop = static_cast<float>(x.RPlace.top);
    e.P0Left = static_cast<float>(p0.place.left);
    e.P1Left = static_cast<float>(p1.place.left);
    e.P0Top = static_cast<float>(p0.place.top);
    e.P1Top = static_cast<float>(p1.place.top);
    e.P0Caption = p0.caption;
    e.P1Caption = p1.caption;
    return e;
}

void ApplyAxis(AxisFields& a, const AxisRecord& axis)
{
    a.MiniX = axis.MiniX;  // the font sizes are not in the file
    a.MaksiX = axis.MaksiX;
    a.MiniY = axis.MiniY;
    a.MaksiY = axis.MaksiY;
    a.EnhetX = axis.EnhetX;
    a.EnhetY = axis.EnhetY;
    a.Hlinjer = axis.Hlinjer != 0;
    a.Vlinjer = axis.Vlinjer != 0;
}

FunctionSlot SlotOf(const SlotRecord& slot)
{
    // The slot is rebuilt whole from the record, in FunctionSlot's field order, whereas ApplyPoint
    // only overwrites the fields the record holds.
    return {slot.FavX, slot.FXfra, slot.FXtil, slot.AntPlott, slot.AlleX != 0, slot.Radianer != 0,
            slot.DrawWidth, static_cast<Colour>(slot.FillColor)};
}

void ApplyPoint(PointSlot& p, const PointRecord& point)
{
    p.FillColor = static_cast<Colour>(point.FillColor);  // the marker size chosen is not in the file
    p.XPunkt = point.XPunkt;
    p.YPunkt = point.YPunkt;
}

void ApplyExercise(GraphContent& content, const ExerciseRecord& e)
{
    ExerciseState& x = content.exercise;
    x.Oppgave = e.Oppgave;
    x.OppgaveYShown = e.OppgaveYVisible;
    x.ToPunkterShown = e.ToPunkterVisible;
    x.ToPunkter = e.ToPunkter;
    x.TegnLinjeShown = e.TegnLinjeVisible;
    x.NyePunkterShown = e.NyePunkterVisible;
    x.RShown = e.RVisible;
    // The float places widen back to double.
    x.RPlace = {e.RLeft, e.RTop};
    // Labels 2 to 9 keep the values of the content passed in.
    content.pointLabels[0] = {e.P0Caption, {e.P0Left, e.P0Top}, e.P0Visible};
    content.pointLabels[1] = {e.P1Caption, {e.P1Left, e.P1Top}, e.P1Visible};
}

// A text that is no number, an empty or reversed range or a unit that is not positive goes into the
// view as it is: the repair replaces it, as it replaces any range or unit the axes cannot be drawn
// with.
void ApplyView(GraphState& view, const AxisRecord& axis)
{
    // AxisNumbersOf parses the typed texts, and whatever it yields is copied without checks,
    // leaving bad values to Repaired.
    const AxisNumbers n = AxisNumbersOf(axis);
    view.Xmin = n.Xmin;
    view.Xmaks = n.Xmaks;
    view.Ymin = n.Ymin;
    view.Ymaks = n.Ymaks;
    view.Xenh = n.Xenh;
    view.Yenh = n.Yenh;
    // hst comes from Hlinjer and vst from Vlinjer, each narrowed from 32 to 16 bits.
    view.hst = static_cast<std::int16_t>(axis.Hlinjer);
    view.vst = static_cast<std::int16_t>(axis.Vlinjer);
}

}  // namespace

GraphFile CollectGraphFile(const GraphContent& content)
{
    GraphFile file;
    file.axis = CollectAxis(content.axes);
    // The counts 3 and 10 match the array sizes in both GraphContent and GraphFile.
    for (std::size_t k = 0; k < 3; ++k)
        file.functionSlots[k] = CollectSlot(content.functions[k]);
    for (std::size_t i = 0; i < 10; ++i)
        file.points[i] = CollectPoint(content.points[i]);
    // Of the view's numbers, only the marker sizes r are kept as numbers; the ranges and units
    // travel as axis texts.
    for (std::size_t i = 0; i < 10; ++i)
        file.r[i] = content.state.r[i];
    file.exercise = CollectExercise(content);
    return file;
}

GraphContent ApplyGraphFile(GraphContent content, const GraphFile& file)
{
    // Starting from the content passed in lets it supply what the file does not hold, such as the
    // font sizes, the switches and labels 2 to 9.
    ApplyAxis(content.axes, file.axis);
    for (std::size_t k = 0; k < 3; ++k)
        content.functions[k] = SlotOf(file.functionSlots[k]);
    for (std::size_t i = 0; i < 10; ++i)
        ApplyPoint(content.points[i], file.points[i]);
    for (std::size_t i = 0; i < 10; ++i)
        content.state.r[i] = static_cast<std::int16_t>(file.r[i]);
    ApplyExercise(content, file.exercise);
    // The view is set last, from the record's axis texts rather than from the content's.
    ApplyView(content.state, file.axis);
    return content;
}
