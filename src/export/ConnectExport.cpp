// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ConnectExport.h"

#include "export/CopyGraph.h"
#include "export/ExportDialog.h"
#include "platform/MessageBox.h"
#include "platform/ShowModeless.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"
#include "window/MenuItems.h"

#include <QAction>
#include <QPointer>

#include <memory>

void ConnectExport(Hovedvindu& main)
{
    QAction* copy = AddMenuItem(main.FileMenu, Tavik::tr("Kopier grafen"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QObject::connect(copy, &QAction::triggered, &main, [&main] {
        const QString refusal = CopyGraph(main);
        if (!refusal.isEmpty())
            ShowMessage(&main, refusal);
    });
    // Made afresh for each use, with the choices last kept; one that is open is brought to the front.
    auto dialog = std::make_shared<QPointer<ExportDialog>>();
    QAction* exportItem = AddMenuItem(main.FileMenu, Tavik::tr("Eksporter grafen…"));
    QObject::connect(exportItem, &QAction::triggered, &main, [&main, dialog] {
        if (!*dialog) {
            *dialog = new ExportDialog(main, &main);
            (*dialog)->setAttribute(Qt::WA_DeleteOnClose);
        }
        ShowModeless(**dialog);
    });
}
