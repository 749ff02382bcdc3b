// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon: a small coordinate system with a red parabola, from resources/icons
// (the SVG picture and its PNG sizes, the same the desktop shows).

#include <QIcon>

QIcon TavikIcon();
