// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectIntegral.h"

#include "analysis/IntegralDialog.h"
#include "drawing/PictureMarks.h"
#include "graph/Plan.h"
#include "platform/Translation.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QPointer>

void ConnectIntegral(GraphWindow& window)
{
    QAction* item = window.AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Integral…"));
    // Made when first asked for; until then it has nothing to shade.
    const auto dialog = ShowWhenTriggered<IntegralDialog>(item, window.widget(),
                                                          [&window] { return new IntegralDialog(window); });
    window.AddRedrawStep([dialog](Surface& surface, const Plan& plan) {
        if (*dialog)
            (*dialog)->Redrawn(surface, plan);
    });
    // Pictures of the graph get the shaded area too while "Vis på grafen" is ticked.
    PictureMarks::Of(*window.widget()).Add([dialog, &window]() -> std::optional<PictureMark> {
        if (!*dialog)
            return std::nullopt;
        return [made = QPointer<IntegralDialog>(*dialog), plan = window.plan()](Surface& surface, const CurveWindow&) {
            if (made)
                made->Shade(surface, plan);
        };
    });
}
