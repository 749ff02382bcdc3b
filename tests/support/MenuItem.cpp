// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItem.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <stdexcept>

// Ampersand marks are taken out of the menu bar's titles before comparing, so "&Fil" is found as
// "Fil"; the first match wins.
QMenu* Menu(const QMainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions())
        if (action->menu() != nullptr && QString(action->text()).remove(QLatin1Char('&')) == title)
            return action->menu();
    throw std::logic_error("the window has no menu " + title.toStdString());
}

// Item captions are compared as they stand, marks included. Only the menu's own items are
// searched, not its submenus.
QAction* MenuItem(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    throw std::logic_error("the menu has no item " + caption.toStdString());
}
