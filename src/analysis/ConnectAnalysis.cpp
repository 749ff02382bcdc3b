// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectAnalysis.h"

#include "analysis/CoordinateReadout.h"
#include "analysis/KeyPointsDialog.h"
#include "analysis/ValueTableDialog.h"
#include "platform/ShowModeless.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"
#include "window/MenuItems.h"

#include <QAction>

void ConnectAnalysis(Hovedvindu& main)
{
    auto* points = new KeyPointsDialog(main);
    auto* table = new ValueTableDialog(main);
    QAction* showPoints = AddMenuItem(main.ToolsMenu, Tavik::tr("Spesielle punkter"));
    QAction* showTable = AddMenuItem(main.ToolsMenu, Tavik::tr("Verditabell"));
    QAction* readout = AddMenuItem(main.SettingsMenu, Tavik::tr("Koordinater (av/på)"), {}, true);
    QObject::connect(showPoints, &QAction::triggered, points, [points] { ShowModeless(*points); });
    QObject::connect(showTable, &QAction::triggered, table, [table] { ShowModeless(*table); });
    new CoordinateReadout(main, *readout);
    main.AddRedrawStep([points, table] {
        points->Redrawn();
        if (table->isVisible())
            table->MakeTable();
    });
}
