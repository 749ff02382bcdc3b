// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu's item found by its caption, as a pupil finds it.

class QAction;
class QMenu;
class QString;

// The item with this caption; a menu without one fails the test (it throws).
QAction* MenuItem(QMenu* menu, const QString& caption);
