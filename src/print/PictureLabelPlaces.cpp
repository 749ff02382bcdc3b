// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PictureLabelPlaces.h"

#include "labels/Etikett.h"
#include "platform/RecordingSurface.h"

#include <algorithm>

namespace {

// The formula labels' type at full size, as a fraction of the screen's 16 points: 12 points.
constexpr double FormulaTypeAtFullSize = 0.75;
// How many places a label tries, each half its height below (then above) the one before.
constexpr int Tries = 24;
// How far a point's caption moves away from its point, in quarters of its width.
constexpr int CaptionMoves = 8;
// ... in its own column, then in columns each this fraction of the box's width further left.
constexpr int Columns = 8;

// Measures formula labels on a surface of their own, as wide as twice the box (a label that long
// would not be cut short there) and as high as the box, with the box's corner near its top left.
class LabelMeasure {
public:
    LabelMeasure(const DiagramBox& b, const PictureLabels& labels)
        : page_(b),
          shifted_(Shifted(b)),
          surface_(QSize(static_cast<int>((2 * b.W + 2 * Margin) / TwipsPerPixel),
                         static_cast<int>((b.H + 2 * Margin) / TwipsPerPixel))),
          scale_(FormulaScale(b, labels))
    {
        surface_.ResetScaleToTwips();
    }

    // Where the label's text lies on the page (twips) when it starts at (x, y), graph x and surface y.
    QRectF Extent(const FormulaLabel& label, double x, double y)
    {
        surface_.ops.clear();
        {
            const GraphScale scale(surface_, shifted_);
            SkrivEtikett(surface_, scale_, label.slot, label.text, x, y, label.colour);
        }
        QRectF extent;
        for (const SurfaceOp& op : surface_.OpsOfKind(SurfaceOp::Kind::Text)) {
            surface_.FontName = op.font.name;
            surface_.FontSize = op.font.size;
            surface_.FontItalic = op.font.italic;
            const QRectF text(page_.X0 + op.x1 * page_.SX, page_.Y0 + op.y1 * page_.SY, surface_.TextWidth(op.text),
                              surface_.TextHeight(op.text));
            extent = extent.isNull() ? text : extent.united(text);
        }
        return extent;
    }

private:
    static constexpr double Margin = 1000;  // twips
    static constexpr double TwipsPerPixel = 15;

    static DiagramBox Shifted(DiagramBox b)
    {
        const double across = Margin - b.L;
        const double down = Margin - b.T;
        b.L += across;
        b.X0 += across;
        b.T += down;
        b.Y0 += down;
        return b;
    }

    DiagramBox page_, shifted_;
    RecordingSurface surface_;
    PaperLabelScale scale_;
};

bool Inside(const DiagramBox& b, const QRectF& r)
{
    return r.left() >= b.L && r.right() <= b.L + b.W && r.top() >= b.T && r.bottom() <= b.T + b.H;
}

bool Free(const QRectF& r, const std::vector<QRectF>& taken)
{
    return std::none_of(taken.begin(), taken.end(), [&r](const QRectF& t) { return t.intersects(r); });
}

// The label moved left (not past the box's left edge) until it ends inside the box.
double WithinAcross(const DiagramBox& b, const QRectF& extent, double x)
{
    const double over = extent.right() - (b.L + b.W);
    if (over <= 0)
        return x;
    return x - std::min(over, std::max(0.0, extent.left() - b.L)) / b.SX;
}

// A place for the label (graph x, surface y) inside the box and off the places taken, as near its
// plan's place as may be: in its column half a height at a time up and down from it, then in
// columns further to the left. Where there is none, the plan's place moved inside the box across.
QPointF FreePlace(const DiagramBox& b, LabelMeasure& measure, const FormulaLabel& label, const QRectF& first,
                  const std::vector<QRectF>& taken)
{
    const double planX = WithinAcross(b, first, label.x);
    const double step = std::max(first.height() / 2, 1.0) / b.SY;  // surface y per half height
    const double columnStep = b.W / Columns / b.SX;
    for (int column = 0; column <= Columns; ++column) {
        const double x = planX - column * columnStep;
        if (column > 0 && x < (b.L - b.X0) / b.SX)
            break;
        for (int k = 0; k <= 2 * Tries; ++k) {
            // 0, +1, -1, +2, -2, ... half heights from the plan's place
            const double y = label.y + (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * step;
            const QRectF extent = measure.Extent(label, x, y);
            if (Inside(b, extent) && Free(extent, taken))
                return {x, y};
        }
    }
    return {planX, label.y};
}

}  // namespace

QPointF CaptionCorner(const DiagramBox& b, QPointF point, QSizeF caption, const std::vector<QRectF>& taken)
{
    // Below and to the right of the point, as on the screen; else to its left, above it, or both;
    // then each of these moved away from the point, a quarter of the caption's width at a time.
    const QPointF corners[] = {point, point - QPointF(caption.width(), 0), point - QPointF(0, caption.height()),
                               point - QPointF(caption.width(), caption.height())};
    for (int away = 0; away <= CaptionMoves; ++away)
        for (const QPointF& corner : corners) {
            const double side = corner.x() < point.x() ? -1 : 1;
            const QRectF place(corner + QPointF(side * away * caption.width() / 4, 0), caption);
            if (Inside(b, place) && Free(place, taken))
                return place.topLeft();
        }
    for (const QPointF& corner : corners)
        if (Inside(b, QRectF(corner, caption)))
            return corner;
    return point;
}

PaperLabelScale FormulaScale(const DiagramBox& b, const PictureLabels& labels)
{
    return {1 / b.SX, 1 / b.SY, FormulaTypeAtFullSize * labels.typeScale, SmallestPoints};
}

std::vector<FormulaLabel> PlacedFormulaLabels(const DiagramBox& b, const PictureLabels& labels,
                                              std::vector<QRectF>& taken)
{
    if (labels.formulas.empty())
        return {};
    LabelMeasure measure(b, labels);
    std::vector<FormulaLabel> placed;
    for (FormulaLabel label : labels.formulas) {
        const QRectF first = measure.Extent(label, label.x, label.y);
        const QPointF place = FreePlace(b, measure, label, first, taken);
        label.x = place.x();
        label.y = place.y();
        taken.push_back(measure.Extent(label, label.x, label.y));
        placed.push_back(label);
    }
    return placed;
}
