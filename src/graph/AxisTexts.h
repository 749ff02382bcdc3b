// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axis texts of a graph file as the graph state's numbers. The texts are kept as typed,
// whatever they hold; the graph state takes what it can of them.

#include "graph/GraphFile.h"

#include <QtGlobal>

namespace AxisFieldNames {
inline const char* const MiniX = QT_TRANSLATE_NOOP("Tavik", "«Fra x»");
inline const char* const MaksiX = QT_TRANSLATE_NOOP("Tavik", "«Til x»");
inline const char* const MiniY = QT_TRANSLATE_NOOP("Tavik", "«Fra y»");
inline const char* const MaksiY = QT_TRANSLATE_NOOP("Tavik", "«Til y»");
inline const char* const EnhetX = QT_TRANSLATE_NOOP("Tavik", "«x-enhet»");
inline const char* const EnhetY = QT_TRANSLATE_NOOP("Tavik", "«y-enhet»");
}  // namespace AxisFieldNames

struct AxisNumbers {
    double Xmin, Xmaks, Ymin, Ymaks, Xenh, Yenh;
};

// The numbers, "." read as "," as the axis dialog does; NaN for a text that is no number. The
// ranges and units are not checked: the axis drawing replaces those it cannot draw with.
AxisNumbers AxisNumbersOf(const AxisRecord& axis);
