// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings the dialogs hold, as plain records: one function slot, one point slot, the axis
// fields. Every part that reads the dialogs reads these, each dialog gives them in one method, and
// the fields keep the dialogs' names. Texts are as typed.

#include "platform/Colour.h"

#include <QString>

#include <cstdint>

// The longest text a box of the dialogs holds, and a graph file keeps: far beyond the longest
// expression a pupil types, and never cut where a file carries it.
constexpr int LongestText = 100000;

// The name a function slot is shown by: "f(x)", "g(x)" or "h(x)" for 0, 1, 2.
inline QString SlotName(int slot)
{
    return QStringLiteral("fgh").mid(slot, 1) + QStringLiteral("(x)");
}

// A function slot f, g or h of the function dialog.
struct FunctionSlot {
    QString FavX;      // the expression
    QString FXfra;     // the range's ends
    QString FXtil;
    QString AntPlott;  // the number of intervals
    bool AlleX = true;     // "Hele aksen"
    bool Radianer = true;  // "Rad"
    int DrawWidth = 1;     // the legend box's line width and colour: the curve's
    Colour FillColor = Colours::Black;

    friend bool operator==(const FunctionSlot&, const FunctionSlot&) = default;
};

// A point slot 0 … 9 of the point dialog.
struct PointSlot {
    QString XPunkt;
    QString YPunkt;
    Colour FillColor = Colours::Black;  // the marker box's colour and size: the point's
    std::int16_t Radius = 20;

    friend bool operator==(const PointSlot&, const PointSlot&) = default;
};

// The fields of the axis dialog.
struct AxisFields {
    QString MiniX, MaksiX, MiniY, MaksiY;
    QString EnhetX, EnhetY;
    QString XFontSt, YFontSt;
    bool Hlinjer = true;
    bool Vlinjer = true;

    friend bool operator==(const AxisFields&, const AxisFields&) = default;
};
