// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ConnectModels.h"

#include "models/DerivativeDialog.h"
#include "models/RegressionDialog.h"
#include "models/TangentDialog.h"
#include "widgets/ShowModeless.h"
#include "platform/Translation.h"
#include "window/GraphWindow.h"


namespace {

// The window owns the dialog, as it owns every dialog; it is made when first asked for.
template <typename Dialog>
void ConnectDialog(GraphWindow& window, MenuName menu, const QString& caption)
{
    ShowWhenTriggered<Dialog>(window.AddMenuItem(menu, caption), window.widget(), [&window] { return new Dialog(window); });
}

}  // namespace

void ConnectModels(GraphWindow& window)
{
    ConnectDialog<RegressionDialog>(window, MenuName::Data, Tavik::tr("Regresjon…"));
    ConnectDialog<TangentDialog>(window, MenuName::Hjelpemidler, Tavik::tr("Tangent…"));
    ConnectDialog<DerivativeDialog>(window, MenuName::Hjelpemidler, Tavik::tr("Derivert…"));
}
