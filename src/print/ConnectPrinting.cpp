// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ConnectPrinting.h"

#include "dialogs/SkriverDialog.h"
#include "platform/ShowModeless.h"
#include "print/TilSkriver.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QPointer>

#include <memory>

void ConnectPrinting(Hovedvindu& main)
{
    // Made on first use and kept, hidden, until the window goes; the window owns it, as it owns
    // every dialog, and the menu holds it as the file dialogs are held.
    auto dialog = std::make_shared<QPointer<SkriverDialog>>();
    QObject::connect(main.Skriv, &QAction::triggered, &main, [&main, dialog] {
        if (!*dialog) {
            *dialog = new SkriverDialog(main.fInput(), &main);
            SkriverDialog* made = *dialog;
            QObject::connect(made, &SkriverDialog::SkrivUt, &main, [made, &main] { TilSkriver(*made, main); });
        }
        ShowModeless(**dialog);
    });
}
