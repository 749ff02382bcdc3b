// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

#include "files/GraphFileStore.h"
#include "files/GraphFiles.h"
#include "platform/Settings.h"
#include "platform/Translation.h"
#include "window/Hovedvindu.h"
#include "window/MenuItems.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString SettingsKey = QStringLiteral("recentFiles");

void FillMenu(QMenu* menu, Hovedvindu& main)
{
    menu->clear();
    for (const QString& name : RecentFiles()) {
        // A "&" in a file name is shown as it is, not taken as a shortcut marker.
        QString caption = ShownFileName(name);
        QAction* item = AddMenuItem(menu, caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setEnabled(QFileInfo::exists(name));
        QObject::connect(item, &QAction::triggered, &main, [&main, name] { OpenGraphFile(main, name); });
    }
}

}  // namespace

QStringList RecentFiles()
{
    return Setting(SettingsKey).toStringList().mid(0, RecentFileCount);
}

void RememberRecentFile(const QString& name)
{
    const QString path = QFileInfo(name).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    KeepSettings({{SettingsKey, files.mid(0, RecentFileCount)}});
}

void ConnectRecentFiles(Hovedvindu& main)
{
    QMenu* menu = main.FileMenu->addMenu(Tavik::tr("Sist brukte"));
    QObject::connect(menu, &QMenu::aboutToShow, &main, [menu, &main] { FillMenu(menu, main); });
}
