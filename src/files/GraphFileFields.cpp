// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileFields.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/XYInput.h"
#include "files/AxisTexts.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown as far as the control itself is concerned, whether or not its window is on screen.
bool Shown(const QWidget* control) { return !control->isHidden(); }

AxisRecord CollectAxis(const AkseInput& dialog)
{
    const AxisFields a = dialog.Axes();
    return {a.MiniX, a.MaksiX, a.MiniY, a.MaksiY, a.EnhetX, a.EnhetY, a.Hlinjer ? 1 : 0, a.Vlinjer ? 1 : 0};
}

SlotRecord CollectSlot(const FInput& dialog, int k)
{
    const FunctionSlot f = dialog.Slot(k);
    return {f.AlleX ? 1 : 0, f.AntPlott, f.FavX, f.FXfra, f.FXtil, f.Radianer ? 1 : 0, f.DrawWidth,
            static_cast<std::int32_t>(f.FillColor)};
}

PointRecord CollectPoint(const XYInput& dialog, int i)
{
    const PointSlot p = dialog.Point(i);
    return {static_cast<std::int32_t>(p.FillColor), p.XPunkt, p.YPunkt};
}

ExerciseRecord CollectExercise(Hovedvindu& main)
{
    ExerciseRecord e;
    e.Oppgave = main.Oppgave->isChecked();
    e.OppgaveYVisible = Shown(main.OppgaveY);
    e.ToPunkterVisible = Shown(main.ToPunkter);
    e.ToPunkter = main.ToPunkter->text();
    e.TegnLinjeVisible = Shown(main.TegnLinje);
    e.NyePunkterVisible = Shown(main.NyePunkter);
    e.P0Visible = Shown(main.P[0]);
    e.P1Visible = Shown(main.P[1]);
    e.RVisible = Shown(main.R);
    const QPointF r = main.PlaceOf(main.R);
    const QPointF p0 = main.PlaceOf(main.P[0]);
    const QPointF p1 = main.PlaceOf(main.P[1]);
    e.RLeft = static_cast<float>(r.x());
    e.RTop = static_cast<float>(r.y());
    e.P0Left = static_cast<float>(p0.x());
    e.P1Left = static_cast<float>(p1.x());
    e.P0Top = static_cast<float>(p0.y());
    e.P1Top = static_cast<float>(p1.y());
    e.P0Caption = main.P[0]->text();
    e.P1Caption = main.P[1]->text();
    return e;
}

void ApplyAxis(AkseInput& dialog, const AxisRecord& axis)
{
    AxisFields a = dialog.Axes();  // the font sizes are not in the file
    a.MiniX = axis.MiniX;
    a.MaksiX = axis.MaksiX;
    a.MiniY = axis.MiniY;
    a.MaksiY = axis.MaksiY;
    a.EnhetX = axis.EnhetX;
    a.EnhetY = axis.EnhetY;
    a.Hlinjer = axis.Hlinjer != 0;
    a.Vlinjer = axis.Vlinjer != 0;
    dialog.SetAxes(a);
}

void ApplySlot(FInput& dialog, int k, const SlotRecord& slot)
{
    dialog.SetSlot(k, {slot.FavX, slot.FXfra, slot.FXtil, slot.AntPlott, slot.AlleX != 0, slot.Radianer != 0,
                       slot.DrawWidth, static_cast<Colour>(slot.FillColor)});
}

void ApplyPoint(XYInput& dialog, int i, const PointRecord& point)
{
    PointSlot p = dialog.Point(i);  // the marker's size is not in the file
    p.FillColor = static_cast<Colour>(point.FillColor);
    p.XPunkt = point.XPunkt;
    p.YPunkt = point.YPunkt;
    dialog.SetPoint(i, p);
}

void ApplyExercise(Hovedvindu& main, const ExerciseRecord& e)
{
    main.Oppgave->setChecked(e.Oppgave);
    main.OppgaveY->setVisible(e.OppgaveYVisible);
    main.ToPunkter->setVisible(e.ToPunkterVisible);
    main.ToPunkter->setText(e.ToPunkter);
    main.TegnLinje->setVisible(e.TegnLinjeVisible);
    main.NyePunkter->setVisible(e.NyePunkterVisible);
    main.P[0]->setVisible(e.P0Visible);
    main.P[1]->setVisible(e.P1Visible);
    main.R->setVisible(e.RVisible);
    main.P[0]->setText(e.P0Caption);
    main.P[1]->setText(e.P1Caption);
    main.P[0]->adjustSize();
    main.P[1]->adjustSize();
}

// The positions were saved in the scale of the file's ranges, which the redraw has just set.
void PlaceExerciseControls(Hovedvindu& main, const ExerciseRecord& e)
{
    main.PlaceControl(main.R, e.RLeft, e.RTop);
    main.PlaceControl(main.P[0], e.P0Left, e.P0Top);
    main.PlaceControl(main.P[1], e.P1Left, e.P1Top);
}

// A text that is no number, an empty or reversed range or a unit that is not positive goes
// into the graph state as it is: the redraw that follows replaces it, as it replaces any range
// or unit that the axes cannot be drawn with.
void ApplyGraphState(Hovedvindu& main, const AxisRecord& axis)
{
    const AxisNumbers n = AxisNumbersOf(axis);
    main.Xmin = n.Xmin;
    main.Xmaks = n.Xmaks;
    main.Ymin = n.Ymin;
    main.Ymaks = n.Ymaks;
    main.Xenh = n.Xenh;
    main.Yenh = n.Yenh;
    main.unitsChosen = true;
    main.hst = static_cast<std::int16_t>(axis.Hlinjer);
    main.vst = static_cast<std::int16_t>(axis.Vlinjer);
}

}  // namespace

GraphFile CollectGraphFile(Hovedvindu& main)
{
    GraphFile file;
    file.axis = CollectAxis(main.akseInput());
    for (int k = 0; k < 3; ++k)
        file.functionSlots[k] = CollectSlot(main.fInput(), k);
    for (int i = 0; i < 10; ++i)
        file.points[i] = CollectPoint(main.xyInput(), i);
    for (int i = 0; i < 10; ++i)
        file.r[i] = main.r[i];
    file.exercise = CollectExercise(main);
    return file;
}

void ApplyGraphFile(Hovedvindu& main, const GraphFile& file)
{
    ApplyAxis(main.akseInput(), file.axis);
    for (int k = 0; k < 3; ++k)
        ApplySlot(main.fInput(), k, file.functionSlots[k]);
    for (int i = 0; i < 10; ++i)
        ApplyPoint(main.xyInput(), i, file.points[i]);
    for (int i = 0; i < 10; ++i)
        main.r[i] = static_cast<std::int16_t>(file.r[i]);
    ApplyExercise(main, file.exercise);
    ApplyGraphState(main, file.axis);
    main.Oppdater(Hva::alt);
    PlaceExerciseControls(main, file.exercise);
}
