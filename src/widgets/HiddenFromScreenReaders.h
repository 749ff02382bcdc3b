// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Widgets a screen reader should not meet one by one, such as the dozens of tick numbers on the
// graph, whose ranges the graph's own description already says. They are drawn as before; the
// widget they stand on leaves them out of its accessible children.

class QWidget;

void HideFromScreenReaders(QWidget& widget);
