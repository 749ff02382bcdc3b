// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectIntegral.h"

#include "analysis/IntegralDialog.h"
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
}
