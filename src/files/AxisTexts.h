#pragma once
// The axis texts of a graph file as the graph state's numbers. The texts are kept as typed,
// whatever they hold; the graph state takes what it can of them.

#include "files/GraphFile.h"

#include <QString>

namespace AxisFieldNames {
inline const QString MiniX = QStringLiteral("«Fra x»");
inline const QString MaksiX = QStringLiteral("«Til x»");
inline const QString MiniY = QStringLiteral("«Fra y»");
inline const QString MaksiY = QStringLiteral("«Til y»");
inline const QString EnhetX = QStringLiteral("«x-enhet»");
inline const QString EnhetY = QStringLiteral("«y-enhet»");
}  // namespace AxisFieldNames

struct AxisNumbers {
    double Xmin, Xmaks, Ymin, Ymaks, Xenh, Yenh;
};

// The numbers, "." read as "," as the axis dialog does; NaN for a text that is no number. The
// ranges and units are not checked: the axis drawing replaces those it cannot draw with.
AxisNumbers AxisNumbersOf(const AxisRecord& axis);
