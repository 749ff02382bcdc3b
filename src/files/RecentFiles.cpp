// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

#include "files/GraphFileStore.h"
#include "files/GraphFiles.h"
#include "files/UnsavedChanges.h"
#include "platform/Settings.h"
#include "platform/Translation.h"
#include "window/GraphWindow.h"
#include "window/MenuItems.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString SettingsKey = QStringLiteral("recentFiles");

void FillMenu(QMenu* menu, GraphWindow& window)
{
    // Cleared first, since the menu is refilled on every opening and the old items would otherwise
    // pile up.
    menu->clear();
    for (const QString& name : RecentFiles()) {
        // A "&" in a file name is shown as it is, not taken as a shortcut marker.
        QString caption = ShownFileName(name);
        QAction* item = AddMenuItem(menu, caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The item is only greyed, not left out, so the list keeps its order and length.
        item->setEnabled(QFileInfo::exists(name));
        // The name is captured by value because the loop variable ends with the loop. The window's
        // widget is the context, so the connection goes with that widget.
        QObject::connect(item, &QAction::triggered, window.widget(),
                         [&window, name] {
                             if (MayDiscardChanges(window))
                                 OpenGraphFile(window.graph(), name, window.widget());
                         });
    }
}

}  // namespace

QStringList RecentFiles()
{
    // Cut to RecentFileCount even if the settings hold a longer list.
    return Setting(SettingsKey).toStringList().mid(0, RecentFileCount);
}

void RememberRecentFile(const QString& name)
{
    // Made absolute so that the same file reached by different relative names is kept once.
    const QString path = QFileInfo(name).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(path);
    // Example: with [a, b, c], remembering b gives [b, a, c]. With eight files and a new one, the
    // new one goes first and the ninth is dropped by mid.
    files.prepend(path);
    KeepSettings({{SettingsKey, files.mid(0, RecentFileCount)}});
}

void ConnectRecentFiles(GraphWindow& window)
{
    QMenu* menu = window.AddSubmenu(MenuName::Fil, Tavik::tr("Sist brukte"));
    // Filled on aboutToShow, so files removed or remembered since the last opening show at once.
    QObject::connect(menu, &QMenu::aboutToShow, window.widget(), [menu, &window] { FillMenu(menu, window); });
}
