// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a modeless window in front, where it stood when it was last hidden.

class QWidget;

void ShowModeless(QWidget& window);
