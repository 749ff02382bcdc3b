// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ReadPrintout.h"

#include "dialogs/ColourSwatch.h"
#include "dialogs/FInput.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/SkriverDialog.h"
#include "dialogs/XYInput.h"
#include "drawing/Curves.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "print/PrintJob.h"
#include "window/Hovedvindu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A unit so small that an axis would get more ticks than this cannot be printed sensibly.
constexpr double MostTicksPerAxis = 10000.0;

// Thrown inside the reader and turned into the one fault it returns.
struct PrintRefusal {
    PrintFault fault;
};

[[noreturn]] void Refuse(QWidget* box, const QString& text)
{
    throw PrintRefusal{{text, box}};
}

std::optional<double> NumberIn(const QLineEdit* box)
{
    if (!IsLocaleNumber(box->text()))
        return std::nullopt;
    return ToNumberLocale(box->text());
}

// A distance from the paper's edge, in cm.
double Distance(QLineEdit* box, const QString& name)
{
    const std::optional<double> cm = NumberIn(box);
    if (!cm || std::fabs(*cm) > LargestDiagramCm)
        Refuse(box, Tavik::tr("Skjønner ikke...\n«%1» må være et tall fra %2 til %3 (centimeter).")
                        .arg(name, QLocaleText(-LargestDiagramCm), QLocaleText(LargestDiagramCm)));
    return *cm;
}

// A size of the diagram box, in cm.
double Size(QLineEdit* box, const QString& name)
{
    const std::optional<double> cm = NumberIn(box);
    if (!cm || *cm <= 0.0 || *cm > LargestDiagramCm)
        Refuse(box, Tavik::tr("Skjønner ikke...\n«%1» må være et tall større enn 0 og høyst %2 (centimeter).")
                        .arg(name, QLocaleText(LargestDiagramCm)));
    return *cm;
}

PrintLine Line(QLineEdit* widthBox, const QString& name, const ColourSwatch* swatch)
{
    try {
        return {ToInteger(widthBox->text()), swatch->FillColor()};
    } catch (const ConversionFault&) {
        Refuse(widthBox, Tavik::tr("Skjønner ikke...\nStrektykkelsen for «%1» må være et helt tall.").arg(name));
    }
}

// The diagram must stand on the paper, or the printout would lose what runs off it.
void RefuseOverflow(const SkriverDialog& d, const PrintSettings& v)
{
    const PageOverflow overflow = OverflowOnPaper(v);
    if (overflow.across)
        Refuse(d.Cmdiabredde,
               Tavik::tr("Diagrammet får ikke plass på arket i bredden.\n"
                              "Gjør «Fra venstre» eller «Diagrambredde» mindre%1 (avstanden fra kanten må være "
                              "minst %2 cm).")
                   .arg(v.landscape ? QString() : Tavik::tr(", eller velg «Liggende»"), QLocaleText(PrinterMarginCm)));
    if (overflow.down)
        Refuse(d.Cmdiahoeyde,
               Tavik::tr("Diagrammet får ikke plass på arket i høyden.\n"
                              "Gjør «Fra toppen» eller «Diagramhøyde» mindre%1 (avstanden fra kanten må være "
                              "minst %2 cm).")
                   .arg(v.landscape ? Tavik::tr(", eller velg «Stående»") : QString(), QLocaleText(PrinterMarginCm)));
}

PrintSettings ReadSettings(const SkriverDialog& d)
{
    PrintSettings v;
    v.topCm = Distance(d.Cmfratopp, Tavik::tr("Fra toppen"));
    v.leftCm = Distance(d.Cmfravenstre, Tavik::tr("Fra venstre"));
    v.heightCm = Size(d.Cmdiahoeyde, Tavik::tr("Diagramhøyde"));
    v.widthCm = Size(d.Cmdiabredde, Tavik::tr("Diagrambredde"));
    v.heading = d.DiagramTittel->text();
    v.xSymbol = d.Xsymbol->text();
    v.ySymbol = d.Ysymbol->text();
    v.xAxis = Line(d.XakseTykk, Tavik::tr("1. akse"), d.XakseFarge);
    v.yAxis = Line(d.YakseTykk, Tavik::tr("2. akse"), d.YakseFarge);
    v.horizontal = Line(d.HorTykk, Tavik::tr("Horisontale støttelinjer"), d.HorFarge);
    v.vertical = Line(d.VerTykk, Tavik::tr("Vertikale støttelinjer"), d.VerFarge);
    v.curves = {Line(d.fxTykk, QStringLiteral("f(x)"), d.fxFarge), Line(d.gxTykk, QStringLiteral("g(x)"), d.gxFarge),
                Line(d.hxTykk, QStringLiteral("h(x)"), d.hxFarge)};
    v.landscape = d.Liggende->isChecked();
    return v;
}

// An end of a slot's range to print, as typed; a text that is no number is refused, naming it and
// sending the pupil to its box.
double PrintedRangeEnd(const QString& text, QLineEdit* box, const QString& which, const QString& slot)
{
    if (!IsLocaleNumber(text))
        Refuse(box, Tavik::tr("Skjønner ikke...\n%1 for %2 i funksjonsvinduet er ikke et tall.").arg(which, slot));
    return ToNumberLocale(text);
}

std::optional<PrintCurve> ReadCurve(FInput& f, int k)
{
    const FunctionSlot slot = f.Slot(k);
    if (slot.FavX.isEmpty() || slot.FXfra.isEmpty())
        return std::nullopt;
    static const QString slotNames[] = {QStringLiteral("f(x)"), QStringLiteral("g(x)"), QStringLiteral("h(x)")};
    PrintCurve c;
    c.expression = slot.FavX;
    c.from = PrintedRangeEnd(slot.FXfra, f.FXfra[k], Tavik::tr("Startverdien"), slotNames[k]);
    c.to = PrintedRangeEnd(slot.FXtil, f.FXtil[k], Tavik::tr("Sluttverdien"), slotNames[k]);
    c.samples = SampleCount(slot.AntPlott);
    c.radians = slot.Radianer;
    return c;
}

std::optional<PrintPoint> ReadPoint(const XYInput& xy, int i)
{
    const PointSlot point = xy.Point(i);
    if (!IsLocaleNumber(point.XPunkt) || !IsLocaleNumber(point.YPunkt))
        return std::nullopt;
    return PrintPoint{ToNumberLocale(point.XPunkt), ToNumberLocale(point.YPunkt), point.FillColor};
}

QString AxisFault(double low, double high, double unit, const QString& axis)
{
    if (!(std::isfinite(low) && std::isfinite(high) && low < high))
        return Tavik::tr("Kan ikke skrive ut: %1-aksen må gå fra et mindre til et større tall. "
                              "Rett det opp under Aksene.")
            .arg(axis);
    if (!(unit > 0.0) || (high - low) / unit > MostTicksPerAxis)
        return Tavik::tr("Kan ikke skrive ut: enheten på %1-aksen må være større enn 0 og ikke så liten "
                              "at aksen får over %2 merker. Rett det opp under Aksene.")
            .arg(axis, QLocaleText(MostTicksPerAxis));
    return {};
}

}  // namespace

int SampleCount(const QString& text)
{
    // The screen's usable count, as a whole number (halves to even): the printout then follows
    // whatever count the screen draws, up to the largest one.
    return std::max(2, static_cast<int>(std::nearbyint(UsableSampleCount(text))));
}

QString GraphFault(const GraphState& graph)
{
    const QString xFault = AxisFault(graph.Xmin, graph.Xmaks, graph.Xenh, QStringLiteral("x"));
    return xFault.isEmpty() ? AxisFault(graph.Ymin, graph.Ymaks, graph.Yenh, QStringLiteral("y")) : xFault;
}

std::variant<Printout, PrintFault> ReadPrintout(const SkriverDialog& dialog, Hovedvindu& main)
{
    std::variant<Printout, PrintFault> read = ReadDiagram(dialog, main);
    if (auto* printout = std::get_if<Printout>(&read)) {
        try {
            RefuseOverflow(dialog, printout->settings);
        } catch (const PrintRefusal& refusal) {
            return refusal.fault;
        }
    }
    return read;
}

std::variant<Printout, PrintFault> ReadDiagram(const SkriverDialog& dialog, Hovedvindu& main)
{
    Printout p;
    p.graph = main;
    const QString graphFault = GraphFault(p.graph);
    if (!graphFault.isEmpty())
        return PrintFault{graphFault, nullptr};
    try {
        p.settings = ReadSettings(dialog);
        for (int k = 0; k < 3; ++k)
            p.curves[static_cast<std::size_t>(k)] = ReadCurve(main.fInput(), k);
        for (int i = 0; i < 10; ++i)
            p.points[static_cast<std::size_t>(i)] = ReadPoint(main.xyInput(), i);
    } catch (const PrintRefusal& refusal) {
        return refusal.fault;
    }
    return p;
}
