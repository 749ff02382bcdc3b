// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectAnalysis.h"

#include "analysis/CoordinateReadout.h"
#include "analysis/KeyPointsDialog.h"
#include "analysis/ValueTableDialog.h"
#include "drawing/PictureMarks.h"
#include "platform/Translation.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

void ConnectAnalysis(GraphWindow& window)
{
    // The readout's item is handed to CoordinateReadout below, which follows its toggled signal.
    QAction* showPoints = window.AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Spesielle punkter"));
    QAction* showTable = window.AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Verditabell"));
    QAction* readout = window.AddMenuItem(MenuName::Innstillinger, Tavik::tr("Koordinater (av/på)"), {}, true);
    // The dialogs are made when first asked for; until then they have nothing to show or mark.
    const auto points = ShowWhenTriggered<KeyPointsDialog>(showPoints, window.widget(),
                                                           [&window] { return new KeyPointsDialog(window); });
    // points and table are captured by value into the lambdas below and stay empty until their
    // item is first triggered.
    const auto table = ShowWhenTriggered<ValueTableDialog>(showTable, window.widget(),
                                                           [&window] { return new ValueTableDialog(window); });
    // Parented to the window's widget, which owns it; no pointer is kept here.
    new CoordinateReadout(window, *readout);
    // Pictures get no special-point marks until the dialog exists.
    PictureMarks::Of(*window.widget()).Add([points]() -> std::optional<PictureMark> {
        if (!*points)
            return std::nullopt;
        return (*points)->MarksForPicture();
    });
    // At every redraw the points dialog gets the new plan; the table is remade only while it is
    // shown, so a hidden table costs nothing.
    window.AddRedrawStep([points, table](Surface& surface, const Plan& plan) {
        if (*points)
            (*points)->Redrawn(surface, plan);
        if (*table && (*table)->isVisible())
            (*table)->MakeTable();
    });
}
