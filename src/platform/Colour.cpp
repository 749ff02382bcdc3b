// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Maps the low byte of a system colour onto a role of the current application palette, which is
// read on each call. Any byte not listed falls back to WindowText.
QColor SystemColour(Colour index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x03: return palette.color(QPalette::Inactive, QPalette::Highlight);  // inactive title bar
    case 0x05: return palette.color(QPalette::Base);                            // window background
    case 0x09: return palette.color(QPalette::HighlightedText);                // title bar text
    case 0x0C: return palette.color(QPalette::Dark);                           // application workspace
    case 0x0F: return palette.color(QPalette::Button);                         // button face
    case 0x10: return palette.color(QPalette::Dark);                           // button shadow
    case 0x14: return palette.color(QPalette::Light);                          // button highlight
    default: return palette.color(QPalette::WindowText);
    }
}

}  // namespace

QColor ToQColor(Colour colour)
{
    // With the top bit set, only the low byte is used, as the system colour index.
    if (colour & 0x80000000u)
        return SystemColour(colour & 0xFFu);
    // Red is taken from the low byte, then green, then blue, and the top byte is ignored. For
    // example, Colours::Orange 0x0080C0FF gives red 255, green 192 and blue 128.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
