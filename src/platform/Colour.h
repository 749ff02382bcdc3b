// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the program stores them: 32 bits with red in the low byte, then green, then blue.
// Values with the top bit set name system colours.

#include <QColor>

#include <cstdint>

using Colour = std::uint32_t;

namespace Colours {
constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Red = 0x000000FF;
constexpr Colour Green = 0x0000C000;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Orange = 0x0080C0FF;
constexpr Colour GraphBackground = 0x00C0E0FF;
constexpr Colour AxisLines = 0x00004080;
constexpr Colour GridLines = 0x0080C0FF;
}  // namespace Colours

// The one conversion to Qt, system colours mapped onto the application palette.
QColor ToQColor(Colour colour);
