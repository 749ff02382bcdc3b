// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutTavik.h"

#include "platform/Translation.h"
#include "widgets/MessageBox.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <QtGlobal>

namespace {

// %1 is the application version; %2 is the version of the Qt library the program runs with, as
// qVersion reports it at run time.
QString AboutText()
{
    return Tavik::tr("Tavik %1\n\nTavik er fri programvare under GNU General Public License, versjon 3 eller "
                     "nyere (GPL-3.0-or-later).\nProgrammet leveres uten noen form for garanti.\n\nKjører med Qt %2.")
        .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()));
}

}  // namespace

void ConnectAboutTavik(GraphWindow& window)
{
    QAction* item = window.AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Om Tavik"));
    QWidget* main = window.widget();
    // main is both the connection's context and the message's parent, so the connection ends when
    // the main widget is destroyed.
    QObject::connect(item, &QAction::triggered, main, [main] { ShowMessage(main, AboutText(), Tavik::tr("Om Tavik")); });
}
