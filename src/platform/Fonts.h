// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts by the names the program gives them. The names are those of the system the program was
// designed on; SubstituteFonts maps them to their metric twins (fonts-liberation) for every
// window and surface of the process.

#include <QFont>
#include <QString>

void SubstituteFonts();

// A font by family and size in points.
QFont NamedFont(const QString& family, double points, bool bold = false, bool italic = false);
