// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ConnectModels.h"

#include "models/DerivativeDialog.h"
#include "models/RegressionDialog.h"
#include "models/TangentDialog.h"
#include "widgets/ShowModeless.h"
#include "platform/Translation.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QPointer>

namespace {

// The window owns the dialog, as it owns every dialog; the menu item holds it once made.
template <typename Dialog>
void ConnectDialog(GraphWindow& window, MenuName menu, const QString& caption)
{
    QAction* item = window.AddMenuItem(menu, caption);
    QObject::connect(item, &QAction::triggered, window.widget(), [&window, dialog = QPointer<Dialog>()]() mutable {
        if (!dialog)
            dialog = new Dialog(window);
        ShowModeless(*dialog);
    });
}

}  // namespace

void ConnectModels(GraphWindow& window)
{
    ConnectDialog<RegressionDialog>(window, MenuName::Data, Tavik::tr("Regresjon…"));
    ConnectDialog<TangentDialog>(window, MenuName::Hjelpemidler, Tavik::tr("Tangent…"));
    ConnectDialog<DerivativeDialog>(window, MenuName::Hjelpemidler, Tavik::tr("Derivert…"));
}
