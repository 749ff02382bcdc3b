// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectAnalysis.h"

#include "analysis/CoordinateReadout.h"
#include "analysis/KeyPointsDialog.h"
#include "analysis/ValueTableDialog.h"
#include "drawing/PictureMarks.h"
#include "platform/Translation.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

#include <QAction>

void ConnectAnalysis(GraphWindow& window)
{
    auto* points = new KeyPointsDialog(window);
    auto* table = new ValueTableDialog(window);
    QAction* showPoints = window.AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Spesielle punkter"));
    QAction* showTable = window.AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Verditabell"));
    QAction* readout = window.AddMenuItem(MenuName::Innstillinger, Tavik::tr("Koordinater (av/på)"), {}, true);
    QObject::connect(showPoints, &QAction::triggered, points, [points] { ShowModeless(*points); });
    QObject::connect(showTable, &QAction::triggered, table, [table] { ShowModeless(*table); });
    new CoordinateReadout(window, *readout);
    PictureMarks::Of(*window.widget()).Add([points] { return points->MarksForPicture(); });
    window.AddRedrawStep([points, table](Surface& surface, const Plan& plan) {
        points->Redrawn(surface, plan);
        if (table->isVisible())
            table->MakeTable();
    });
}
