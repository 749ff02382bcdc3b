// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ConnectPrinting.h"

#include "print/SkriverDialog.h"
#include "print/TilSkriver.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QPointer>

#include <memory>

void ConnectPrinting(GraphWindow& window)
{
    // Made on first use and kept, hidden, until the window goes; the window owns it, as it owns
    // every dialog, and the menu holds it as the file dialogs are held.
    auto dialog = std::make_shared<QPointer<SkriverDialog>>();
    QObject::connect(window.Command(MenuCommand::Skriv), &QAction::triggered, window.widget(), [&window, dialog] {
        if (!*dialog) {
            *dialog = new SkriverDialog(window.graph(), window.widget());
            SkriverDialog* made = *dialog;
            QObject::connect(made, &SkriverDialog::SkrivUt, window.widget(), [made, &window] { TilSkriver(*made, window); });
        }
        ShowModeless(**dialog);
    });
}
