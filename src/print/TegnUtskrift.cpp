// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TegnUtskrift.h"

#include "drawing/Curves.h"
#include "labels/Etikett.h"
#include "print/DiagramBox.h"
#include "print/PictureLabelPlaces.h"
#include "widgets/PrinterSurface.h"
#include "platform/QtText.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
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

// The tick labels' and the axis symbols' type on the printed page, in points.
constexpr double LabelPoints = 10.0;
constexpr double SymbolPoints = 14.0;
// Neighbouring tick labels keep this much of a label's height between them.
constexpr double LabelSpacing = 0.5;

// A size of the printed page's type (points) or of its gaps beside text (twips) in the printout: a
// picture's type follows its size, never under 6 points.
double TypeSize(const Printout& p, double points)
{
    return p.labels ? std::max(SmallestPoints, points * p.labels->typeScale) : points;
}

double TextGap(const Printout& p, double twips)
{
    return p.labels ? twips * TypeSize(p, LabelPoints) / LabelPoints : twips;
}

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

// The diagram's texts so far, for a picture's labels to keep off (twips).
using TakenPlaces = std::vector<QRectF>;

void PrintTaking(Surface& s, double x, double y, const QString& text, TakenPlaces& taken)
{
    taken.emplace_back(x, y, s.TextWidth(text), s.TextHeight(text));
    PrintAt(s, x, y, text);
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

// Whether the x axis, its ticks and its labels are drawn: a picture shows them only where the printed
// page does, when the axis lies within the box's height.
bool XAxisShown(const DiagramBox& b, const Printout& p)
{
    return !p.labels || (b.Y0 >= b.T && b.Y0 <= b.T + b.H);
}

void DrawAxes(Surface& s, const DiagramBox& b, const Printout& p, TakenPlaces& taken)
{
    const PrintSettings& v = p.settings;
    const Colour xColour = v.xAxis.colour;
    s.ForeColor = xColour;
    UseFont(s, QStringLiteral("Times New Roman"), TypeSize(p, SymbolPoints), true);
    if (XAxisShown(b, p)) {
        s.DrawWidth = v.xAxis.width;
        s.Line(b.L, b.Y0, b.L + b.W, b.Y0, xColour);
        s.Line(b.L + b.W - ArrowLength, b.Y0 - ArrowHalfWidth, b.L + b.W, b.Y0, xColour);
        s.Line(b.L + b.W - ArrowLength, b.Y0 + ArrowHalfWidth, b.L + b.W, b.Y0, xColour);
        PrintTaking(s, b.L + b.W - s.TextWidth(v.xSymbol), b.Y0 - TextGap(p, LabelGap) - s.TextHeight(v.xSymbol),
                    v.xSymbol, taken);
    }

    const Colour yColour = v.yAxis.colour;
    s.DrawWidth = v.yAxis.width;
    s.Line(b.X0, b.T, b.X0, b.T + b.H, yColour);
    s.Line(b.X0 - ArrowHalfWidth, b.T + ArrowLength, b.X0, b.T, yColour);
    s.Line(b.X0 + ArrowHalfWidth, b.T + ArrowLength, b.X0, b.T, yColour);
    PrintTaking(s, b.X0 + TextGap(p, YSymbolGap), b.T - s.TextHeight(v.ySymbol) / 4, v.ySymbol, taken);
}

// Every how many levels a label is written, so that neighbouring labels, `room` apart at the
// least, keep clear of each other: 1 where there is room for all.
double LabelEvery(double spacing, double room)
{
    if (!(spacing > 0) || room <= spacing)
        return 1;
    return std::ceil(room / spacing);
}

bool Labelled(double k, double every)
{
    return std::fmod(k, every) == 0;
}

void DrawYLevel(Surface& s, const DiagramBox& b, const Printout& p, double yk, double labelValue, bool labelled,
                TakenPlaces& taken)
{
    const PrintSettings& v = p.settings;
    if (p.graph.hst == 1)
        s.Line(b.L, yk, b.L + b.W, yk, v.horizontal.colour);
    else
        s.Line(b.X0 - TickHalfLength, yk, b.X0 + TickHalfLength, yk, v.xAxis.colour);
    if (!labelled)
        return;
    const QString label = QLocaleText(labelValue);
    PrintTaking(s, b.X0 - s.TextWidth(label) - TextGap(p, LabelGap), yk - s.TextHeight(label) / 2, label, taken);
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

void DrawHorizontalLines(Surface& s, const DiagramBox& b, const Printout& p, TakenPlaces& taken)
{
    const double unit = p.graph.Yenh;
    s.DrawWidth = p.graph.hst == 1 ? p.settings.horizontal.width : p.settings.xAxis.width;
    const double every = LabelEvery(unit * b.SY, s.TextHeight(QStringLiteral("0")) * (1 + LabelSpacing / 2));
    ForLevelsWithin(b.Y0, unit, b.SY, -1, b.T, b.T + b.H,
                    [&](double yk, double k) { DrawYLevel(s, b, p, yk, unit * k, Labelled(k, every), taken); });
    ForLevelsWithin(b.Y0, unit, b.SY, 1, b.T, b.T + b.H,
                    [&](double yk, double k) { DrawYLevel(s, b, p, yk, unit * (-k), Labelled(k, every), taken); });
}

void DrawXLevel(Surface& s, const DiagramBox& b, const Printout& p, double xk, double labelValue, bool labelled,
                TakenPlaces& taken)
{
    const PrintSettings& v = p.settings;
    if (p.graph.vst == 1)
        s.Line(xk, b.T, xk, b.T + b.H, v.vertical.colour);
    if (!XAxisShown(b, p))
        return;
    if (p.graph.vst != 1)
        s.Line(xk, b.Y0 + TickHalfLength, xk, b.Y0 - TickHalfLength, v.xAxis.colour);
    if (!labelled)
        return;
    const QString label = QLocaleText(labelValue);
    PrintTaking(s, xk - s.TextWidth(label) / 2, b.Y0 + TextGap(p, LabelGap), label, taken);
}

// The room an x label needs: the widest label's width and a gap.
double XLabelRoom(Surface& s, const DiagramBox& b, const Printout& p)
{
    const double unit = p.graph.Xenh;
    double widest = 0;
    const auto measure = [&](double value) { widest = std::max(widest, s.TextWidth(QLocaleText(value))); };
    ForLevelsWithin(b.X0, unit, b.SX, -1, b.L, b.L + b.W, [&](double, double k) { measure(unit * (-k)); });
    ForLevelsWithin(b.X0, unit, b.SX, 1, b.L, b.L + b.W, [&](double, double k) { measure(unit * k); });
    return widest + LabelSpacing * s.TextHeight(QStringLiteral("0"));
}

void DrawVerticalLines(Surface& s, const DiagramBox& b, const Printout& p, TakenPlaces& taken)
{
    const double unit = p.graph.Xenh;
    s.DrawWidth = p.graph.vst == 1 ? p.settings.vertical.width : p.settings.yAxis.width;
    const double every = LabelEvery(unit * b.SX, XLabelRoom(s, b, p));
    ForLevelsWithin(b.X0, unit, b.SX, -1, b.L, b.L + b.W,
                    [&](double xk, double k) { DrawXLevel(s, b, p, xk, unit * (-k), Labelled(k, every), taken); });
    ForLevelsWithin(b.X0, unit, b.SX, 1, b.L, b.L + b.W,
                    [&](double xk, double k) { DrawXLevel(s, b, p, xk, unit * k, Labelled(k, every), taken); });
}

CurveWindow WindowOf(const GraphState& g)
{
    return {g.Xmin, g.Xmaks, g.Ymin, g.Ymaks};
}

// The curves as the screen draws them, at the printout's samples: from, to and the samples - 2
// equally spaced between them. Every slot sets the width, drawn or not.
void DrawCurves(Surface& s, const DiagramBox& b, const Printout& p)
{
    std::vector<CurvePlan> plans;
    for (std::size_t i = 0; i < p.curves.size(); ++i) {
        if (!p.curves[i])
            continue;
        const PrintCurve& curve = *p.curves[i];
        CurvePlan plan;
        plan.fra = curve.from;
        plan.til = curve.to;
        plan.antall = curve.samples - 1;
        plan.drawWidth = p.settings.curves[i].width;
        plan.colour = p.settings.curves[i].colour;
        plan.sampler = curve.sampler;
        plan.smooth = curve.smooth;
        plans.push_back(std::move(plan));
    }
    {
        const GraphScale scale(s, b);
        ::DrawCurves(s, WindowOf(p.graph), plans);
    }
    s.DrawWidth = p.settings.curves.back().width;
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

// Each drawn point's coordinates as typed, with the label's top left corner at the point (moved to
// its left or above it where it would run out of the box); the places taken are kept.
void DrawPointCaptions(Surface& s, const DiagramBox& b, const Printout& p, const PictureLabels& labels,
                       TakenPlaces& taken)
{
    s.FontTransparent = true;
    s.ForeColor = Colours::Black;
    for (std::size_t i = 0; i < p.points.size(); ++i) {
        if (!p.points[i] || labels.points[i].isEmpty())
            continue;
        const QString& caption = labels.points[i];
        const QPointF point(b.PageX(p.points[i]->x), b.PageY(p.points[i]->y));
        if (point.y() < b.T || point.y() > b.T + b.H)
            continue;  // the point is outside the box's height, where the page shows no point
        const QSizeF size(s.TextWidth(caption), s.TextHeight(caption));
        const QPointF corner = CaptionCorner(b, point, size, taken);
        PrintAt(s, corner.x(), corner.y(), caption);
        taken.emplace_back(corner, size);
    }
}

// The formula labels are laid out in graph coordinates, as on the screen, placed inside the box and
// off the places taken.
void DrawFormulaLabels(Surface& s, const DiagramBox& b, const Printout& p, const PictureLabels& labels,
                       TakenPlaces& taken)
{
    const std::vector<FormulaLabel> placed = PlacedFormulaLabels(b, labels, taken);
    const GraphScale scale(s, b);
    for (const FormulaLabel& label : placed) {
        const auto slot = static_cast<std::size_t>(label.slot);
        SkrivEtikett(s, FormulaScale(b, labels), label.slot, label.text, label.x, label.y,
                     p.settings.curves[slot].colour);
    }
}

// What features mark on the graph, in the tick labels' type.
void DrawMarks(Surface& s, const DiagramBox& b, const Printout& p, const PictureLabels& labels)
{
    UseFont(s, QStringLiteral("Arial"), TypeSize(p, LabelPoints), false);
    s.FontTransparent = true;
    const GraphScale scale(s, b);
    for (const PictureMark& mark : labels.marks)
        mark(s, WindowOf(p.graph));
}

// A picture keeps its curves, points and marks within what the printed page shows of them: from
// just above the box to just below it.
class PictureClip {
public:
    PictureClip(Surface& s, const DiagramBox& b, const Printout& p) : s_(p.labels ? &s : nullptr)
    {
        if (s_)
            s.ClipTo(b.L - b.W - MostReach, b.T - UpperBandGap, b.L + 2 * b.W + MostReach, b.T + b.H + LowerBandGap);
    }
    ~PictureClip()
    {
        if (s_)
            s_->ClipNone();
    }
    PictureClip(const PictureClip&) = delete;
    PictureClip& operator=(const PictureClip&) = delete;

private:
    static constexpr double MostReach = 100 * TwipsPerCm;
    Surface* s_;
};

void DrawBandsAndHeading(Surface& s, QSizeF page, const DiagramBox& b, const PrintSettings& v)
{
    s.FilledBox(0, 0, page.width(), b.T - UpperBandGap, Colours::White);
    if (!v.heading.isEmpty()) {
        UseHeadingFont(s);
        PrintAt(s, b.L, b.T - 1.5 * s.TextHeight(v.heading), v.heading);
    }
    s.FilledBox(0, b.T + b.H + LowerBandGap, page.width(), page.height(), Colours::White);
}

DiagramBox DrawDiagram(Surface& s, QPointF corner, const Printout& p, DiagramParts parts)
{
    const DiagramBox box = PlaceDiagram(corner, p);
    TakenPlaces taken;
    s.FontTransparent = false;
    DrawAxes(s, box, p, taken);
    UseFont(s, QStringLiteral("Arial"), TypeSize(p, LabelPoints), false);
    DrawHorizontalLines(s, box, p, taken);
    DrawVerticalLines(s, box, p, taken);
    if (parts == DiagramParts::Axes)
        return box;
    {
        const PictureClip clip(s, box, p);
        if (parts == DiagramParts::Whole)
            DrawCurves(s, box, p);
        DrawPoints(s, box, p);
        if (p.labels)
            DrawMarks(s, box, p, *p.labels);
    }
    if (p.labels) {
        UseFont(s, QStringLiteral("Arial"), TypeSize(p, LabelPoints), false);
        DrawPointCaptions(s, box, p, *p.labels, taken);
        DrawFormulaLabels(s, box, p, *p.labels, taken);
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

void TegnDiagram(Surface& surface, QPointF boxCorner, const Printout& printout, DiagramParts parts)
{
    DrawDiagram(surface, boxCorner, printout, parts);
}

void TegnAksekors(Surface& surface, QPointF boxCorner, const Printout& printout)
{
    DrawDiagram(surface, boxCorner, printout, DiagramParts::Axes);
}

void TegnUtskrift(Surface& printer, QSizeF pageTwips, const Printout& printout)
{
    const DiagramBox box =
        DrawDiagram(printer, BoxCornerOnPage(printer, printout.settings), printout, DiagramParts::Whole);
    DrawBandsAndHeading(printer, pageTwips, box, printout.settings);
}

bool SkrivSide(PrinterSurface& printer, const Printout& printout)
{
    printer.SetPaperSize(PrinterSurface::PaperA4);
    printer.SetOrientation(printout.settings.landscape ? PrinterSurface::Landscape : PrinterSurface::Portrait);
    TegnUtskrift(printer, QSizeF(printer.Width(), printer.Height()), printout);
    return printer.EndDoc();
}
