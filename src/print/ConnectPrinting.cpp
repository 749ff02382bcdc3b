#include "print/ConnectPrinting.h"

#include "dialogs/SkriverDialog.h"
#include "platform/ShowModeless.h"
#include "print/TilSkriver.h"
#include "window/Hovedvindu.h"

#include <QAction>

void ConnectPrinting(Hovedvindu& main)
{
    QObject::connect(main.Skriv, &QAction::triggered, &main, [&main] {
        auto* dialog = main.findChild<SkriverDialog*>();
        if (!dialog) {
            dialog = new SkriverDialog(main.fInput(), &main);
            QObject::connect(dialog, &SkriverDialog::SkrivUt, &main, [dialog, &main] { TilSkriver(*dialog, main); });
        }
        ShowModeless(*dialog);
    });
}
