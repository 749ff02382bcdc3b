#pragma once
// The program's icon, drawn in code: a small coordinate system with a red parabola.

#include <QIcon>

QIcon TavikIcon();
