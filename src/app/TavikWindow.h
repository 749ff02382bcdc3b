// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's main window: the graph window with every feature connected to its menus and
// controls (the line exercise, graph files, printing, export, analysis, models, languages).

#include "window/Hovedvindu.h"

class TavikWindow : public Hovedvindu {
    Q_OBJECT
public:
    explicit TavikWindow(QWidget* parent = nullptr);
};
