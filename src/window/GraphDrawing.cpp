#include "window/GraphDrawing.h"

#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "drawing/Points.h"
#include "graph/SampleCount.h"
#include "platform/QtText.h"
#include "platform/Surface.h"
#include "window/Hovedvindu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// A range end as typed; the given end of the axis when the text is no number.
double TypedRangeEnd(const QLineEdit& field, double axisEnd)
{
    return IsLocaleNumber(field.text()) ? ToNumberLocale(field.text()) : axisEnd;
}

PointSlots ReadPointSlots(Hovedvindu& main)
{
    const XYInput& dialog = main.xyInput();
    PointSlots points;
    for (int i = 0; i < 10; ++i)
        points[i] = {dialog.XPunkt[i]->text(), dialog.YPunkt[i]->text(), dialog.Pkt[i]->FillColor(), main.r[i]};
    return points;
}

}  // namespace

void ShowUsableSampleCount(QLineEdit& antPlott)
{
    const double count = UsableSampleCount(antPlott.text());
    if (!IsLocaleNumber(antPlott.text()) || ToNumberLocale(antPlott.text()) != count)
        antPlott.setText(QString::number(count));
}

std::optional<CurvePlan> CurvePlanOf(Hovedvindu& main, int k)
{
    FInput& dialog = main.fInput();
    if (dialog.FavX[k]->text().isEmpty())
        return std::nullopt;
    CurvePlan plan;
    plan.uttrykk = dialog.FavX[k]->text().toStdString();
    plan.fra = std::max(TypedRangeEnd(*dialog.FXfra[k], main.Xmin), main.Xmin);
    plan.til = std::min(TypedRangeEnd(*dialog.FXtil[k], main.Xmaks), main.Xmaks);
    plan.antall = UsableSampleCount(dialog.AntPlott[k]->text());
    plan.radianer = dialog.Radianer[k]->isChecked();
    plan.drawWidth = dialog.Strek[k]->DrawWidth();
    plan.colour = dialog.Strek[k]->FillColor();
    return plan;
}

void TegnFunksjon(Hovedvindu& main)
{
    Surface& surface = main.surface();
    const CurveWindow window{main.Xmin, main.Xmaks, main.Ymin, main.Ymaks};
    for (int k = 0; k < 3; ++k) {
        if (main.fInput().FavX[k]->text().isEmpty())
            continue;
        ShowUsableSampleCount(*main.fInput().AntPlott[k]);
        if (const std::optional<CurvePlan> plan = CurvePlanOf(main, k))
            DrawCurve(surface, window, *plan);
    }
    surface.DrawWidth = 1;
}

void TegnPunkter(Hovedvindu& main)
{
    const auto labels = DrawPointMarkers(main.surface(), ReadPointSlots(main), main.Xmin, main.Xmaks);
    for (int i = 0; i < 10; ++i) {
        if (!labels[i])
            continue;
        main.P[i]->setText(labels[i]->caption);
        main.P[i]->adjustSize();
        main.PlaceControl(main.P[i], labels[i]->left, labels[i]->top);
    }
}
