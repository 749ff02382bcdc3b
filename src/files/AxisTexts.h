#pragma once
// The axis texts of a graph file as the graph state's numbers. A file is only written or read
// when they give ranges and units that the graph can be drawn with.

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

// The numbers, "." read as "," as the axis dialog does. Raises GraphFileFault when a text is
// no number, a range is empty or reversed, or a unit is not positive.
AxisNumbers AxisNumbersOf(const AxisRecord& axis);
