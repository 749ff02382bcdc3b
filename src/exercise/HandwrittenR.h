// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark for a right answer: a red hand-written capital R on a transparent ground.

#include <QPixmap>

// The picture at its own size, 103 x 113 pixels.
QPixmap HandwrittenR();
