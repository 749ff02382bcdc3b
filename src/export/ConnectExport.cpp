// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ConnectExport.h"

#include "export/CopyGraph.h"
#include "export/ExportDialog.h"
#include "platform/Translation.h"
#include "widgets/MessageBox.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

#include <QAction>

void ConnectExport(GraphWindow& window)
{
    QWidget* main = window.widget();
    QAction* copy = window.AddMenuItem(MenuName::Fil, Tavik::tr("Kopier grafen"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QObject::connect(copy, &QAction::triggered, main, [&window, main] {
        const QString refusal = CopyGraph(window);
        if (!refusal.isEmpty())
            ShowMessage(main, refusal);
    });
    // Made afresh for each use, with the choices last kept; one that is open is brought to the front.
    QAction* exportItem = window.AddMenuItem(MenuName::Fil, Tavik::tr("Eksporter grafen…"));
    ShowWhenTriggered<ExportDialog>(exportItem, main, [&window, main] {
        auto* made = new ExportDialog(window, main);
        made->setAttribute(Qt::WA_DeleteOnClose);
        return made;
    });
}
