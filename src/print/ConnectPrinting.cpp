// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ConnectPrinting.h"

#include "print/SkriverDialog.h"
#include "print/TilSkriver.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

void ConnectPrinting(GraphWindow& window)
{
    // Made on first use and kept, hidden, until the window goes; the window owns it, as it owns
    // every dialog.
    ShowWhenTriggered<SkriverDialog>(window.Command(MenuCommand::Skriv), window.widget(), [&window] {
        auto* made = new SkriverDialog(window.graph(), window.widget());
        QObject::connect(made, &SkriverDialog::SkrivUt, window.widget(), [made, &window] { TilSkriver(*made, window); });
        return made;
    });
}
