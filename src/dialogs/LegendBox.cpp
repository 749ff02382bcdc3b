// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/LegendBox.h"

#include "platform/Translation.h"
#include "widgets/ColourNames.h"
#include "widgets/WidgetSurface.h"

#include <array>

void LegendBox::SetDrawWidth(int width)
{
    drawWidth_ = width;
    // The description is refreshed because ShownInWords reads drawWidth_, and update() repaints
    // the sample at the new width.
    SayWhatIsShown();
    update();
}

QString LegendBox::ShownInWords() const
{
    static constexpr std::array<const char*, 3> widths{QT_TRANSLATE_NOOP("Tavik", "tynn"),
                                                       QT_TRANSLATE_NOOP("Tavik", "middels"),
                                                       QT_TRANSLATE_NOOP("Tavik", "tykk")};
    // Widths 1 to 3 are named by a word, any other by its number: width 2 gives "middels", width 5
    // gives "tykkelse 5".
    const QString width = drawWidth_ >= 1 && drawWidth_ <= 3 ? Tavik::tr(widths[static_cast<std::size_t>(drawWidth_ - 1)])
                                                             : Tavik::tr("tykkelse %1").arg(drawWidth_);
    return Tavik::tr("%1, %2").arg(width, ColourName(FillColor()));
}

void LegendBox::paintEvent(QPaintEvent*)
{
    WidgetSurface surface(*this);
    // The sample line uses the stored width, so it matches the slot.
    surface.DrawWidth = drawWidth_;
    surface.Line(80, 320, 350, 30, FillColor());  // the sample rises from lower left to upper right
}
