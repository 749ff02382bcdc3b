// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include <stdexcept>

QAction* MenuItem(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    throw std::logic_error("the menu has no item " + caption.toStdString());
}
