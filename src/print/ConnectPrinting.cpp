#include "print/ConnectPrinting.h"

#include "app/Hovedvindu.h"
#include "dialogs/SkriverDialog.h"
#include "platform/ShowModeless.h"

#include <QAction>

void ConnectPrinting(Hovedvindu& main)
{
    QObject::connect(main.Skriv, &QAction::triggered, &main, [&main] {
        auto* dialog = main.findChild<SkriverDialog*>();
        if (!dialog)
            dialog = new SkriverDialog(main);
        ShowModeless(*dialog);
    });
}
