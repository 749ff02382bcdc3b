// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts in the chosen language. Every text the user reads is written in Bokmål as
// Tavik::tr("…"); lupdate collects these calls into the .ts files under translations/. A text
// kept in a constant is marked with QT_TRANSLATE_NOOP("Tavik", "…") and passed to Tavik::tr
// where it is shown.

#include <QString>

struct Tavik {
    // The text in the language now in use, from the Bokmål it is written in.
    static QString tr(const char* bokmaal);
};

// The Bokmål text that a text given by Tavik::tr was translated from, in any language used so
// far; empty for a text that did not come from Tavik::tr.
QString BokmaalOf(const QString& shown);
