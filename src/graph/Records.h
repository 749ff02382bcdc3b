// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a pupil types, as plain records of the graph document: one function slot, one point
// slot, the axis fields. The fields keep the names of the dialog boxes they are typed into, and texts
// are kept exactly as typed.

#include "platform/Colour.h"

#include <QString>

#include <cstdint>

// The name a function slot is shown by: "f(x)", "g(x)" or "h(x)" for 0, 1, 2.
inline QString SlotName(int slot)
{
    return QStringLiteral("fgh").mid(slot, 1) + QStringLiteral("(x)");
}

// A function slot f, g or h.
struct FunctionSlot {
    QString FavX;      // the expression
    QString FXfra;     // the range's ends
    QString FXtil;
    QString AntPlott;  // the number of intervals
    bool AlleX = true;     // "Hele aksen"
    bool Radianer = true;  // "Rad"
    int DrawWidth = 1;     // the curve's line width and colour, as its legend box shows them
    Colour FillColor = Colours::Black;

    friend bool operator==(const FunctionSlot&, const FunctionSlot&) = default;
};

// A point slot 0 … 9.
struct PointSlot {
    QString XPunkt;
    QString YPunkt;
    Colour FillColor = Colours::Black;  // the point's colour
    std::int16_t Radius = 20;           // the marker size chosen in the point dialog, in twips

    friend bool operator==(const PointSlot&, const PointSlot&) = default;
};

// The axis settings as typed: ranges, units, tick-label font sizes and the grid-line switches.
struct AxisFields {
    QString MiniX, MaksiX, MiniY, MaksiY;
    QString EnhetX, EnhetY;
    QString XFontSt, YFontSt;
    bool Hlinjer = true;
    bool Vlinjer = true;

    friend bool operator==(const AxisFields&, const AxisFields&) = default;
};
