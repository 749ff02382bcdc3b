// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SmoothCurvesItem.h"

#include "graph/SmoothCurves.h"
#include "platform/Translation.h"
#include "window/GraphWindow.h"

#include <QAction>

void ConnectSmoothCurves(GraphWindow& window)
{
    QAction* item = window.AddMenuItem(MenuName::Innstillinger, Tavik::tr("Glatte kurver"), {}, true);
    item->setChecked(SmoothCurves());
    // The item starts from the stored setting. Each toggle stores the new value, then redraws
    // everything, so the window must outlive the item.
    QObject::connect(item, &QAction::toggled, item, [&window](bool on) {
        KeepSmoothCurves(on);
        window.RequestRedraw(Hva::alt);
    });
}
