// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TegnUtskrift.h"

#include "expr/CurveSampler.h"
#include "labels/Etikett.h"
#include "platform/Polyline.h"
#include "widgets/PrinterSurface.h"
#include "platform/QtText.h"
#include "platform/SideBySide.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <vector>

namespace {

constexpr double TwipsPerCm = 567.0;
constexpr double ArrowLength = 100.0;
constexpr double ArrowHalfWidth = 50.0;
constexpr double TickHalfLength = 30.0;
constexpr double LabelGap = 100.0;
constexpr double YSymbolGap = 150.0;
constexpr double UpperBandGap = 100.0;
constexpr double LowerBandGap = 50.0;

// The diagram box on the page and the mapping of graph points into it, all in twips.
struct DiagramBox {
    double L, T, W, H;
    double SX, SY, X0, Y0;

    double PageX(double x) const { return X0 + x * SX; }
    double PageY(double y) const { return Y0 - y * SY; }
};

void UseFont(Surface& s, const QString& name, double size, bool italic)
{
    s.FontName = name;
    s.FontSize = size;
    s.FontItalic = italic;
}

void UseHeadingFont(Surface& s)
{
    UseFont(s, QStringLiteral("Arial"), 14, false);
}

void PrintAt(Surface& s, double x, double y, const QString& text)
{
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(text);
}

double PrintoutTop(const PrintSettings& v)
{
    return (v.topCm - PrinterMarginCm) * TwipsPerCm;
}

// The box's place on the page; its top stands below the heading, when there is one.
QPointF BoxCornerOnPage(Surface& s, const PrintSettings& v)
{
    double top = PrintoutTop(v);
    if (!v.heading.isEmpty()) {
        UseHeadingFont(s);
        top += 1.5 * s.TextHeight(v.heading);
    }
    return {(v.leftCm - PrinterMarginCm) * TwipsPerCm, top};
}

DiagramBox PlaceDiagram(QPointF corner, const Printout& p)
{
    const GraphState& g = p.graph;
    DiagramBox b{};
    b.L = corner.x();
    b.T = corner.y();
    b.W = p.settings.widthCm * TwipsPerCm;
    b.H = p.settings.heightCm * TwipsPerCm;
    b.SX = b.W / (g.Xmaks - g.Xmin);
    b.SY = b.H / (g.Ymaks - g.Ymin);
    b.X0 = b.L - g.Xmin * b.SX;
    b.Y0 = b.T + g.Ymaks * b.SY;
    return b;
}

void DrawAxes(Surface& s, const DiagramBox& b, const PrintSettings& v)
{
    const Colour xColour = v.xAxis.colour;
    s.DrawWidth = v.xAxis.width;
    s.Line(b.L, b.Y0, b.L + b.W, b.Y0, xColour);
    s.Line(b.L + b.W - ArrowLength, b.Y0 - ArrowHalfWidth, b.L + b.W, b.Y0, xColour);
    s.Line(b.L + b.W - ArrowLength, b.Y0 + ArrowHalfWidth, b.L + b.W, b.Y0, xColour);

    s.ForeColor = xColour;
    UseFont(s, QStringLiteral("Times New Roman"), 14, true);
    PrintAt(s, b.L + b.W - s.TextWidth(v.xSymbol), b.Y0 - LabelGap - s.TextHeight(v.xSymbol), v.xSymbol);

    const Colour yColour = v.yAxis.colour;
    s.DrawWidth = v.yAxis.width;
    s.Line(b.X0, b.T, b.X0, b.T + b.H, yColour);
    s.Line(b.X0 - ArrowHalfWidth, b.T + ArrowLength, b.X0, b.T, yColour);
    s.Line(b.X0 + ArrowHalfWidth, b.T + ArrowLength, b.X0, b.T, yColour);
    PrintAt(s, b.X0 + YSymbolGap, b.T - s.TextHeight(v.ySymbol) / 4, v.ySymbol);
}

void DrawYLevel(Surface& s, const DiagramBox& b, const Printout& p, double yk, double labelValue)
{
    const PrintSettings& v = p.settings;
    if (p.graph.hst == 1)
        s.Line(b.L, yk, b.L + b.W, yk, v.horizontal.colour);
    else
        s.Line(b.X0 - TickHalfLength, yk, b.X0 + TickHalfLength, yk, v.xAxis.colour);
    const QString label = QLocaleText(labelValue);
    s.CurrentY = yk - s.TextHeight(label) / 2;
    s.CurrentX = b.X0 - s.TextWidth(label) - LabelGap;
    s.Print(label);
}

// Calls draw(level, k) for the grid's levels on one side of the axis, origin + side·unit·(scale·k)
// for k = 1, 2, …, that lie from low to high on the page. A box far from the axis starts at its first
// level instead of walking there from the axis, level by level, drawing in the margin; levels closer
// than the page can tell apart (a box a tiny fraction of a twip high) are one.
template <typename Draw>
void ForLevelsWithin(double origin, double unit, double scale, int side, double low, double high, Draw draw)
{
    const double step = unit * scale;
    if (!(step > 0))
        return;
    const double before = side > 0 ? low - origin : origin - high;
    double previous = std::nan("");
    for (double k = std::max(1.0, std::ceil(before / step) - 1); k + 1 != k; ++k) {
        const double level = side > 0 ? origin + unit * (scale * k) : origin - unit * (scale * k);
        if ((side > 0 ? level > high : level < low) || level == previous)
            return;
        if (level >= low && level <= high)
            draw(level, k);
        previous = level;
    }
}

void DrawHorizontalLines(Surface& s, const DiagramBox& b, const Printout& p)
{
    const double unit = p.graph.Yenh;
    s.DrawWidth = p.graph.hst == 1 ? p.settings.horizontal.width : p.settings.xAxis.width;
    ForLevelsWithin(b.Y0, unit, b.SY, -1, b.T, b.T + b.H,
                    [&](double yk, double k) { DrawYLevel(s, b, p, yk, unit * k); });
    ForLevelsWithin(b.Y0, unit, b.SY, 1, b.T, b.T + b.H,
                    [&](double yk, double k) { DrawYLevel(s, b, p, yk, unit * (-k)); });
}

void DrawXLevel(Surface& s, const DiagramBox& b, const Printout& p, double xk, double labelValue)
{
    const PrintSettings& v = p.settings;
    if (p.graph.vst == 1)
        s.Line(xk, b.T, xk, b.T + b.H, v.vertical.colour);
    else
        s.Line(xk, b.Y0 + TickHalfLength, xk, b.Y0 - TickHalfLength, v.xAxis.colour);
    const QString label = QLocaleText(labelValue);
    s.CurrentY = b.Y0 + LabelGap;
    s.CurrentX = xk - s.TextWidth(label) / 2;
    s.Print(label);
}

void DrawVerticalLines(Surface& s, const DiagramBox& b, const Printout& p)
{
    const double unit = p.graph.Xenh;
    s.DrawWidth = p.graph.vst == 1 ? p.settings.vertical.width : p.settings.yAxis.width;
    ForLevelsWithin(b.X0, unit, b.SX, -1, b.L, b.L + b.W,
                    [&](double xk, double k) { DrawXLevel(s, b, p, xk, unit * (-k)); });
    ForLevelsWithin(b.X0, unit, b.SX, 1, b.L, b.L + b.W,
                    [&](double xk, double k) { DrawXLevel(s, b, p, xk, unit * k); });
}

// The x of a printed curve's samples: from, then a step on at a time while before the last step,
// then to. A zero step, or one too small to move x, would never reach the end.
std::vector<double> SampleXs(const PrintCurve& c)
{
    const double step = (c.to - c.from) / (c.samples - 1);
    const double last = c.to - step;
    std::vector<double> xs{c.from};
    for (double x = c.from + step; step > 0 ? x <= last : x >= last; x += step) {
        xs.push_back(x);
        if (x + step == x)
            break;
    }
    xs.push_back(c.to);
    return xs;
}

// One polyline through the samples; a failing sample is left out and the next good sample
// starts a new piece.
void DrawCurve(Surface& s, const DiagramBox& b, const std::vector<double>& xs,
               const std::vector<std::optional<double>>& ys, Colour colour)
{
    Polyline line(s, colour);
    bool penDown = false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!ys[i]) {
            line.End();
            penDown = false;
        } else if (penDown) {
            line.JoinTo(b.PageX(xs[i]), b.PageY(*ys[i]));
        } else {
            s.CurrentX = b.PageX(xs[i]);
            s.CurrentY = b.PageY(*ys[i]);
            penDown = true;
        }
    }
    line.End();
}

// A curve's samples: their x, and the value at each or nothing.
struct PrintedSamples {
    std::vector<double> xs;
    std::vector<std::optional<double>> ys;
};

// The curves are sampled side by side, then drawn in turn.
void DrawCurves(Surface& s, const DiagramBox& b, const Printout& p)
{
    std::array<PrintedSamples, 3> samples;
    std::vector<std::function<void()>> sampling;
    for (std::size_t i = 0; i < p.curves.size(); ++i) {
        if (!p.curves[i])
            continue;
        samples[i].xs = SampleXs(*p.curves[i]);
        samples[i].ys.resize(samples[i].xs.size());
        sampling.emplace_back([&curve = *p.curves[i], &sampled = samples[i]] { curve.sampler->AtAll(sampled.xs, sampled.ys); });
    }
    SideBySide(sampling);
    for (std::size_t i = 0; i < p.curves.size(); ++i) {
        s.DrawWidth = p.settings.curves[i].width;
        if (p.curves[i])
            DrawCurve(s, b, samples[i].xs, samples[i].ys, p.settings.curves[i].colour);
    }
}

void DrawPoints(Surface& s, const DiagramBox& b, const Printout& p)
{
    s.FillStyle = 0;
    for (std::size_t i = 0; i < p.points.size(); ++i) {
        if (!p.points[i])
            continue;
        const PrintPoint& point = *p.points[i];
        s.FillColor = point.colour;
        s.Circle(b.PageX(point.x), b.PageY(point.y), p.graph.r[i], point.colour);
    }
}

// Each drawn point's coordinates as typed, with the label's top left corner at the point.
void DrawPointCaptions(Surface& s, const DiagramBox& b, const Printout& p, const PictureLabels& labels)
{
    s.FontTransparent = true;
    s.ForeColor = Colours::Black;
    for (std::size_t i = 0; i < p.points.size(); ++i)
        if (p.points[i] && !labels.points[i].isEmpty())
            PrintAt(s, b.PageX(p.points[i]->x), b.PageY(p.points[i]->y), labels.points[i]);
}

// The formula labels are laid out in graph coordinates, as on the screen: for them the surface's
// scale is the graph's for a while.
void DrawFormulaLabels(Surface& s, const DiagramBox& b, const Printout& p, const PictureLabels& labels)
{
    const double left = s.ScaleLeft, top = s.ScaleTop, width = s.ScaleWidth, height = s.ScaleHeight;
    s.ScaleLeft = (left - b.X0) / b.SX;
    s.ScaleWidth = width / b.SX;
    s.ScaleTop = (top - b.Y0) / b.SY;
    s.ScaleHeight = height / b.SY;
    for (const FormulaLabel& label : labels.formulas) {
        const auto slot = static_cast<std::size_t>(label.slot);
        SkrivEtikett(s, p.graph, label.slot, label.text, label.x, label.y, p.settings.curves[slot].colour);
    }
    s.ScaleLeft = left;
    s.ScaleTop = top;
    s.ScaleWidth = width;
    s.ScaleHeight = height;
}

void DrawBandsAndHeading(Surface& s, QSizeF page, const DiagramBox& b, const PrintSettings& v)
{
    s.FilledBox(0, 0, page.width(), b.T - UpperBandGap, Colours::White);
    if (!v.heading.isEmpty()) {
        UseHeadingFont(s);
        PrintAt(s, b.L, b.T - 1.5 * s.TextHeight(v.heading), v.heading);
    }
    s.FilledBox(0, b.T + b.H + LowerBandGap, page.width(), page.height(), Colours::White);
}

DiagramBox DrawDiagram(Surface& s, QPointF corner, const Printout& p, bool axesOnly)
{
    const DiagramBox box = PlaceDiagram(corner, p);
    s.FontTransparent = false;
    DrawAxes(s, box, p.settings);
    UseFont(s, QStringLiteral("Arial"), 10, false);
    DrawHorizontalLines(s, box, p);
    DrawVerticalLines(s, box, p);
    if (axesOnly)
        return box;
    DrawCurves(s, box, p);
    DrawPoints(s, box, p);
    if (p.labels) {
        DrawPointCaptions(s, box, p, *p.labels);
        DrawFormulaLabels(s, box, p, *p.labels);
    }
    return box;
}

}  // namespace

PageOverflow DiagramOverflow(Surface& printer, QSizeF drawingArea, const PrintSettings& settings)
{
    // Half a millimetre: the page's own size in twips and 567 twips to the centimetre differ a little.
    constexpr double slack = 28.0;
    const QPointF corner = BoxCornerOnPage(printer, settings);
    return {corner.x() < -slack || corner.x() + settings.widthCm * TwipsPerCm > drawingArea.width() + slack,
            PrintoutTop(settings) < -slack || corner.y() + settings.heightCm * TwipsPerCm > drawingArea.height() + slack};
}

void TegnDiagram(Surface& surface, QPointF boxCorner, const Printout& printout)
{
    DrawDiagram(surface, boxCorner, printout, false);
}

void TegnAksekors(Surface& surface, QPointF boxCorner, const Printout& printout)
{
    DrawDiagram(surface, boxCorner, printout, true);
}

void TegnUtskrift(Surface& printer, QSizeF pageTwips, const Printout& printout)
{
    const DiagramBox box = DrawDiagram(printer, BoxCornerOnPage(printer, printout.settings), printout, false);
    DrawBandsAndHeading(printer, pageTwips, box, printout.settings);
}

bool SkrivSide(PrinterSurface& printer, const Printout& printout)
{
    printer.SetPaperSize(PrinterSurface::PaperA4);
    printer.SetOrientation(printout.settings.landscape ? PrinterSurface::Landscape : PrinterSurface::Portrait);
    TegnUtskrift(printer, QSizeF(printer.Width(), printer.Height()), printout);
    return printer.EndDoc();
}
