// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MenuItems.h"

#include <QAction>
#include <QMenu>

// Appends the captioned action to the menu and returns it; the default empty key sequence leaves
// the action without a shortcut.
QAction* AddMenuItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut, bool checkable)
{
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
    return action;
}
