#include "files/GraphFileFields.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "files/AxisTexts.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

std::int32_t Checked(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// Shown as far as the control itself is concerned, whether or not its window is on screen.
bool Shown(const QWidget* control) { return !control->isHidden(); }

AxisRecord CollectAxis(const AkseInput& a)
{
    return {a.MiniX->text(),  a.MaksiX->text(), a.MiniY->text(),     a.MaksiY->text(),
            a.EnhetX->text(), a.EnhetY->text(), Checked(a.Hlinjer), Checked(a.Vlinjer)};
}

SlotRecord CollectSlot(const FInput& f, int k)
{
    return {Checked(f.AlleX[k]),  f.AntPlott[k]->text(),   f.FavX[k]->text(),
            f.FXfra[k]->text(),   f.FXtil[k]->text(),      Checked(f.Radianer[k]),
            f.Strek[k]->DrawWidth(), static_cast<std::int32_t>(f.Strek[k]->FillColor())};
}

PointRecord CollectPoint(const XYInput& xy, int i)
{
    return {static_cast<std::int32_t>(xy.Pkt[i]->FillColor()), xy.XPunkt[i]->text(), xy.YPunkt[i]->text()};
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

void ApplyAxis(AkseInput& a, const AxisRecord& axis)
{
    a.MiniX->setText(axis.MiniX);
    a.MaksiX->setText(axis.MaksiX);
    a.MiniY->setText(axis.MiniY);
    a.MaksiY->setText(axis.MaksiY);
    a.EnhetX->setText(axis.EnhetX);
    a.EnhetY->setText(axis.EnhetY);
    a.Hlinjer->setChecked(axis.Hlinjer != 0);
    a.Vlinjer->setChecked(axis.Vlinjer != 0);
}

void ApplySlot(FInput& f, int k, const SlotRecord& slot)
{
    f.AlleX[k]->setChecked(slot.AlleX != 0);
    f.AntPlott[k]->setText(slot.AntPlott);
    f.FavX[k]->setText(slot.FavX);
    f.FXfra[k]->setText(slot.FXfra);
    f.FXtil[k]->setText(slot.FXtil);
    f.Radianer[k]->setChecked(slot.Radianer != 0);
    f.Strek[k]->SetDrawWidth(slot.DrawWidth);
    f.Strek[k]->SetFillColor(static_cast<Colour>(slot.FillColor));
}

void ApplyPoint(XYInput& xy, int i, const PointRecord& point)
{
    xy.Pkt[i]->SetFillColor(static_cast<Colour>(point.FillColor));
    xy.XPunkt[i]->setText(point.XPunkt);
    xy.YPunkt[i]->setText(point.YPunkt);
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
