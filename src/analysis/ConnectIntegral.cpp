// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectIntegral.h"

#include "analysis/IntegralDialog.h"
#include "drawing/PictureMarks.h"
#include "graph/Plan.h"
#include "platform/Translation.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

#include <QAction>

void ConnectIntegral(GraphWindow& window)
{
    auto* dialog = new IntegralDialog(window);
    QAction* item = window.AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Integral…"));
    QObject::connect(item, &QAction::triggered, dialog, [dialog] { ShowModeless(*dialog); });
    window.AddRedrawStep([dialog](Surface& surface, const Plan& plan) { dialog->Redrawn(surface, plan); });
    // Pictures of the graph get the shaded area too while "Vis på grafen" is ticked.
    PictureMarks::Of(*window.widget()).Add([dialog, &window]() -> std::optional<PictureMark> {
        return [dialog, plan = window.plan()](Surface& surface, const CurveWindow&) { dialog->Shade(surface, plan); };
    });
}
