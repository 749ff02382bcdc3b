// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Picture.h"

#include "platform/RecordingSurface.h"
#include "print/TegnUtskrift.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerCm = 567.0;
// What the printed page shows above and below the box: its white bands begin there.
constexpr double ShownAboveTwips = 100.0;
constexpr double ShownBelowTwips = 50.0;
// Half a printer pixel's line width, in twips, for each unit of DrawWidth.
constexpr double HalfLineTwips = 1440.0 / 600.0 / 2.0;
// Text is measured on the screen's grid, the picture's may set it a little wider.
constexpr double TextSlackTwips = 30.0;
// A PDF page is a whole number of points: the canvas is too, so that page and canvas are one.
constexpr double CmPerPoint = 2.54 / 72.0;

// How far what is drawn of a box at (0, 0) reaches beyond it on each side, in twips: the box and
// the shown rows above and below it at the least.
struct Reach {
    double left, top, right, bottom;

    void Take(const QRectF& r)
    {
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
};

// Lines count where the page shows them, from just above the box to just below it; every text counts.
Reach ReachOfDiagram(const Printout& printout)
{
    const double width = printout.settings.widthCm * TwipsPerCm;
    const double height = printout.settings.heightCm * TwipsPerCm;
    RecordingSurface measuring;
    measuring.ResetScaleToTwips();
    TegnDiagram(measuring, QPointF(0, 0), printout, DiagramParts::AllButCurves);
    Reach reach{0.0, -ShownAboveTwips, width, height + ShownBelowTwips};
    for (const SurfaceOp& op : measuring.ops) {
        if (op.kind == SurfaceOp::Kind::Line) {
            const double half = op.width * HalfLineTwips;
            const QRectF line = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
            if (line.top() >= -ShownAboveTwips && line.bottom() <= height + ShownBelowTwips)
                reach.Take(line.adjusted(-half, -half, half, half));
        } else if (op.kind == SurfaceOp::Kind::Text) {
            measuring.FontName = op.font.name;
            measuring.FontSize = op.font.size;
            measuring.FontItalic = op.font.italic;
            reach.Take(QRectF(op.x1, op.y1, measuring.TextWidth(op.text), measuring.TextHeight(op.text))
                           .adjusted(-TextSlackTwips, -TextSlackTwips, TextSlackTwips, TextSlackTwips));
        }
    }
    return reach;
}

double WholePoints(double cm)
{
    return std::ceil(cm / CmPerPoint - 1e-9) * CmPerPoint;
}

}  // namespace

PictureLayout PictureLayoutOf(const Printout& printout)
{
    const Reach reach = ReachOfDiagram(printout);
    const double widthCm = printout.settings.widthCm;
    const double heightCm = printout.settings.heightCm;
    const double leftCm = std::min(-reach.left / TwipsPerCm, MostMarginCm);
    const double rightCm = std::min(reach.right / TwipsPerCm - widthCm, MostMarginCm);
    const double aboveCm = std::min(-reach.top / TwipsPerCm, MostMarginCm);
    const double belowCm = std::min(reach.bottom / TwipsPerCm - heightCm, MostMarginCm);
    return {QSizeF(WholePoints(leftCm + widthCm + rightCm), WholePoints(aboveCm + heightCm + belowCm)),
            QPointF(leftCm, aboveCm)};
}

QByteArray DrawPicture(PaperFormat format, const Printout& printout, int dotsPerInch)
{
    const PictureLayout layout = PictureLayoutOf(printout);
    const std::unique_ptr<PaperSurface> paper = PaperSurface::Make(format, layout.canvasCm, dotsPerInch);
    paper->Cls();
    TegnDiagram(*paper, layout.boxCornerCm * TwipsPerCm, printout);
    return paper->Finish();
}
