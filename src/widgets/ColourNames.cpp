// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ColourNames.h"

#include "platform/Translation.h"

#include <array>
#include <limits>

namespace {

// Each entry pairs an RGB triple (0 to 255 per channel) with its untranslated name, marked in the
// "Tavik" context so that ColourName can translate it later.
struct NamedColour {
    int red, green, blue;
    const char* name;
};

// The colours the dialogs offer and the printout uses, and a few more a file may hold.
constexpr std::array<NamedColour, 11> Names{{
    {0x00, 0x00, 0x00, QT_TRANSLATE_NOOP("Tavik", "svart")},
    {0xFF, 0xFF, 0xFF, QT_TRANSLATE_NOOP("Tavik", "hvit")},
    {0x80, 0x80, 0x80, QT_TRANSLATE_NOOP("Tavik", "grå")},
    {0xFF, 0x00, 0x00, QT_TRANSLATE_NOOP("Tavik", "rød")},
    {0x00, 0xC0, 0x00, QT_TRANSLATE_NOOP("Tavik", "grønn")},
    {0x00, 0x00, 0xFF, QT_TRANSLATE_NOOP("Tavik", "blå")},
    {0xFF, 0xC0, 0x80, QT_TRANSLATE_NOOP("Tavik", "oransje")},
    {0xFF, 0xFF, 0x00, QT_TRANSLATE_NOOP("Tavik", "gul")},
    {0x80, 0x40, 0x00, QT_TRANSLATE_NOOP("Tavik", "brun")},
    {0xFF, 0xE0, 0xC0, QT_TRANSLATE_NOOP("Tavik", "beige")},
    {0x80, 0x00, 0x80, QT_TRANSLATE_NOOP("Tavik", "lilla")},
}};

// Squared distance in RGB space: only the order of distances matters, so no square root is taken.
// At most 3 × 255² = 195075, well within int.
int SquaredDistance(const QColor& c, const NamedColour& named)
{
    const int r = c.red() - named.red, g = c.green() - named.green, b = c.blue() - named.blue;
    return r * r + g * g + b * b;
}

}  // namespace

QString ColourName(Colour colour)
{
    const QColor shown = ToQColor(colour);
    const NamedColour* nearest = nullptr;
    // Starting at the largest int makes the first entry always win its comparison, so nearest is
    // set and never null at the return. The strict < keeps the earlier entry on a tie. Example:
    // 0x707070 is 3 × 16² = 768 from the 0x808080 entry but 3 × 112² = 37632 from black, so the
    // grey name is chosen.
    int best = std::numeric_limits<int>::max();
    for (const NamedColour& named : Names)
        if (const int distance = SquaredDistance(shown, named); distance < best) {
            best = distance;
            nearest = &named;
        }
    return Tavik::tr(nearest->name);
}
