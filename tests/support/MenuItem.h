// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's menu and a menu's item found by their captions, as a pupil finds them.

class QAction;
class QMainWindow;
class QMenu;
class QString;

// The menu of the menu bar with this title; a window without one fails the test (it throws).
QMenu* Menu(const QMainWindow& window, const QString& title);

// The item with this caption; a menu without one fails the test (it throws).
QAction* MenuItem(QMenu* menu, const QString& caption);
