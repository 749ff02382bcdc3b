/*
 * Draws the ten points of the point dialog as filled circles and puts each one's caption beside
 * it. ReadPointSlots gathers each slot's coordinate texts, marker colour and size from the dialog
 * and the window. DrawPointMarkers draws only the slots whose two texts both read as numbers, and
 * returns their captions and positions. TegnPunkter then fills and places the label control of
 * those slots.
 */
#include "app/Points.h"

#include "app/Hovedvindu.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "platform/QtText.h"
#include "platform/Surface.h"

#include <QLabel>
#include <QLineEdit>

namespace {

PointSlots ReadPointSlots(Hovedvindu& main)
{
    const XYInput& dialog = main.xyInput();
    PointSlots points;
    for (int i = 0; i < 10; ++i)
        points[i] = {dialog.XPunkt[i]->text(), dialog.YPunkt[i]->text(), dialog.Pkt[i]->FillColor(), main.r[i]};
    return points;
}

}  // namespace

std::array<std::optional<PointLabel>, 10> DrawPointMarkers(Surface& surface, const PointSlots& points,
                                                           double xmin, double xmaks)
{
    // Marker sizes are in ten-thousandths of the x range: with Xmin −5, Xmaks 5 and a size of 100,
    // the radius is 10 / 10000 · 100 = 0.1.
    const double scale = (xmaks - xmin) / 10000;
    std::array<std::optional<PointLabel>, 10> labels;
    surface.FillStyle = 0;
    for (int i = 0; i < 10; ++i) {
        const PointSlot& point = points[i];
        // A slot with a non-numeric text gets no circle, and its label stays empty.
        if (!IsLocaleNumber(point.xText) || !IsLocaleNumber(point.yText))
            continue;
        // Positions on the surface are single precision.
        const float x = static_cast<float>(ToNumberLocale(point.xText));
        // The vertical position on the surface is the negated y.
        const float top = static_cast<float>(-ToNumberLocale(point.yText));
        surface.FillColor = point.colour;
        surface.Circle(x, top, point.size * scale, point.colour);
        labels[i] = PointLabel{"(" + point.xText + " , " + point.yText + ")", x, top};
    }
    return labels;
}

void TegnPunkter(Hovedvindu& main)
{
    const auto labels = DrawPointMarkers(main.surface(), ReadPointSlots(main), main.Xmin, main.Xmaks);
    for (int i = 0; i < 10; ++i) {
        // The label control of an undrawn slot keeps whatever it showed before.
        if (!labels[i])
            continue;
        main.P[i]->setText(labels[i]->caption);
        main.P[i]->adjustSize();
        main.PlaceControl(main.P[i], labels[i]->left, labels[i]->top);
    }
}
