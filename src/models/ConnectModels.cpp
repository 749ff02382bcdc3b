// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ConnectModels.h"

#include "models/RegressionDialog.h"
#include "models/TangentDialog.h"
#include "platform/ShowModeless.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"
#include "window/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// The window owns the dialog, as it owns every dialog; the menu item holds it once made.
template <typename Dialog>
void ConnectDialog(Hovedvindu& main, QMenu* menu, const QString& caption)
{
    QAction* item = AddMenuItem(menu, caption);
    QObject::connect(item, &QAction::triggered, &main, [&main, dialog = QPointer<Dialog>()]() mutable {
        if (!dialog)
            dialog = new Dialog(main);
        ShowModeless(*dialog);
    });
}

}  // namespace

void ConnectModels(Hovedvindu& main)
{
    ConnectDialog<RegressionDialog>(main, main.DataMenu, Tavik::tr("Regresjon…"));
    ConnectDialog<TangentDialog>(main, main.ToolsMenu, Tavik::tr("Tangent…"));
}
