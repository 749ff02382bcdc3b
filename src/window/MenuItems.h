// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way an item is added to a menu of the main window, by the window and by the features.

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

QAction* AddMenuItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}, bool checkable = false);
