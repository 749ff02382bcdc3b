// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MarkerBox.h"

#include "platform/Translation.h"
#include "widgets/ColourNames.h"
#include "widgets/WidgetSurface.h"

#include <algorithm>
#include <array>

void MarkerBox::SetRadius(std::int16_t twips)
{
    radius_ = twips;
    SayWhatIsShown();
    update();
}

// The dialog steps the radius from 20 to 60 twips by 10; a file may hold any radius, named by the
// nearest step.
QString MarkerBox::ShownInWords() const
{
    static constexpr std::array<const char*, 5> sizes{
        QT_TRANSLATE_NOOP("Tavik", "svært liten"), QT_TRANSLATE_NOOP("Tavik", "liten"),
        QT_TRANSLATE_NOOP("Tavik", "middels stor"), QT_TRANSLATE_NOOP("Tavik", "stor"),
        QT_TRANSLATE_NOOP("Tavik", "svært stor")};
    const int step = std::clamp((radius_ - 15) / 10, 0, static_cast<int>(sizes.size()) - 1);
    return Tavik::tr("%1 %2 prikk").arg(Tavik::tr(sizes[static_cast<std::size_t>(step)]), ColourName(FillColor()));
}

void MarkerBox::paintEvent(QPaintEvent*)
{
    WidgetSurface surface(*this);
    surface.FillStyle = 0;
    surface.FillColor = FillColor();
    surface.Circle(surface.ScaleWidth / 2, surface.ScaleHeight / 2, radius_, FillColor());
}
