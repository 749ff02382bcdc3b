// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Picture.h"

#include "platform/RecordingSurface.h"
#include "print/TegnUtskrift.h"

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

struct Reach {
    double left = 0.0;
    double right = 0.0;

    void Take(double from, double to)
    {
        left = std::min(left, from);
        right = std::max(right, to);
    }
};

// How far the axes and labels of a box drawn from x = 0 reach to the left and right.
Reach ReachOfAxes(const Printout& printout)
{
    RecordingSurface measuring;
    measuring.ResetScaleToTwips();
    TegnAksekors(measuring, QPointF(0, 0), printout);
    Reach reach{0.0, printout.settings.widthCm * TwipsPerCm};
    for (const SurfaceOp& op : measuring.ops) {
        if (op.kind == SurfaceOp::Kind::Line) {
            const double half = op.width * HalfLineTwips;
            reach.Take(std::min(op.x1, op.x2) - half, std::max(op.x1, op.x2) + half);
        } else if (op.kind == SurfaceOp::Kind::Text) {
            measuring.FontName = op.font.name;
            measuring.FontSize = op.font.size;
            measuring.FontItalic = op.font.italic;
            reach.Take(op.x1 - TextSlackTwips, op.x1 + measuring.TextWidth(op.text) + TextSlackTwips);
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
    const Reach reach = ReachOfAxes(printout);
    const double widthCm = printout.settings.widthCm;
    const double leftCm = std::min(-reach.left / TwipsPerCm, MostMarginCm);
    const double rightCm = std::min(reach.right / TwipsPerCm - widthCm, MostMarginCm);
    const double aboveCm = ShownAboveTwips / TwipsPerCm;
    const double belowCm = ShownBelowTwips / TwipsPerCm;
    return {QSizeF(WholePoints(leftCm + widthCm + rightCm), WholePoints(aboveCm + printout.settings.heightCm + belowCm)),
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
