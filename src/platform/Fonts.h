#pragma once
// The program names the fonts of the system it was designed on; this maps them to their
// metric twins (fonts-liberation) for every window and surface of the process.

void SubstituteFonts();

#include <QFont>

// A font by family and size in points, as the program's controls name them.
QFont NamedFont(const QString& family, double points, bool bold = false, bool italic = false);
