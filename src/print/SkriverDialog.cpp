// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SkriverDialog.h"

#include "graph/Graph.h"
#include "platform/QtText.h"
#include "platform/Surface.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "print/PrintJob.h"
#include "widgets/ColourSwatch.h"
#include "widgets/DialogLayout.h"
#include "widgets/PrinterSurface.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <optional>

namespace {

// Point sizes for captions, boxes, options and the check box (LabelPoints) and for the two
// buttons. BoxHeight is the height in twips of every text box, option and the check box.
constexpr double LabelPoints = 9.75;
constexpr double ButtonPoints = 12.0;
constexpr int BoxHeight = 300;

// Rows of the line group: label left, then the width box, the swatch and the symbol box.
constexpr int LineRowTop = 2490;
// Each line row sits this many twips below the one before, so row n's top is LineRowTop + n *
// LineRowPitch. The 2. akse row is at 2820, and f(x), row 4, is at 2490 + 4 * 330 = 3810.
constexpr int LineRowPitch = 330;
constexpr int LineLabelLeft = 240;
constexpr int WidthBoxLeft = 2520;
constexpr int SwatchLeft = 3090;
constexpr int SymbolBoxLeft = 3540;
// Width in twips of the width boxes and the axis-name boxes. A width box at 2520 ends at 3000,
// before the swatch at 3090. The swatch is 360 wide and ends at 3450, before the name box at 3540.
constexpr int NarrowBoxWidth = 480;

// Thrown while the boxes are read and turned into the one fault they give.
struct PrintRefusal {
    // Carries the text and the box it is about, as Refuse fills it.
    PrintFault fault;
};

// Never returns: it throws, so reading stops at the first bad box. DiagramSettings or PageSettings
// then turn the throw into their PrintFault result.
[[noreturn]] void Refuse(QWidget* box, const QString& text)
{
    throw PrintRefusal{{text, box}};
}

// Empty when the text is not a number in the locale's form. ToNumberLocale is only reached for
// text that IsLocaleNumber accepts.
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
    // A distance may be negative, so only its size is checked: -3 and 100 pass, 100.5 is refused.
    if (!cm || std::fabs(*cm) > LargestDiagramCm)
        Refuse(box, Tavik::tr("Skjønner ikke...\n«%1» må være et tall fra %2 til %3 (centimeter).")
                        .arg(name, QLocaleText(-LargestDiagramCm), QLocaleText(LargestDiagramCm)));
    return *cm;
}

// A size of the diagram box, in cm.
double Size(QLineEdit* box, const QString& name)
{
    const std::optional<double> cm = NumberIn(box);
    // Unlike a distance, a size must be positive: 0 and -2 are refused, and 100 is the largest
    // value taken.
    if (!cm || *cm <= 0.0 || *cm > LargestDiagramCm)
        Refuse(box, Tavik::tr("Skjønner ikke...\n«%1» må være et tall større enn 0 og høyst %2 (centimeter).")
                        .arg(name, QLocaleText(LargestDiagramCm)));
    return *cm;
}

PrintLine LineIn(QLineEdit* widthBox, const QString& name, const ColourSwatch* swatch)
{
    // The width must be a whole number, and ToInteger's ConversionFault becomes a refusal that
    // names the line. The colour is taken from the swatch, not from a box.
    try {
        return {ToInteger(widthBox->text()), swatch->FillColor()};
    } catch (const ConversionFault&) {
        // Refuse throws, so control never reaches the end of the function after the catch.
        Refuse(widthBox, Tavik::tr("Skjønner ikke...\nStrektykkelsen for «%1» må være et helt tall.").arg(name));
    }
}

QLabel* Caption(QWidget* parent, const QString& text, int left, int boxTop)
{
    // The caption is placed 40 twips below the top given, which is the top of the box it names.
    return MakeCaption(parent, text, left, boxTop + 40, LabelPoints);
}

QLineEdit* Box(QWidget* parent, const QString& name, int left, int top, int width)
{
    return MakeTextBox(parent, name, left, top, width, BoxHeight, LabelPoints);
}

QRadioButton* Option(QWidget* parent, const QString& caption, int top)
{
    auto* option = new QRadioButton(caption, parent);
    option->setFont(DialogFont(LabelPoints));
    // All options share one column at left 3840, inside the orientation group that starts at 3720.
    option->setGeometry(TwipsRect(3840, top, 1800, BoxHeight));
    return option;
}

void Group(QWidget* parent, const QString& title, int left, int top, int width, int height)
{
    auto* group = new QGroupBox(title, parent);
    group->setFont(DialogFont(LabelPoints));
    group->setGeometry(TwipsRect(left, top, width, height));
    group->lower();  // a frame behind the controls placed over it
}

}  // namespace

SkriverDialog::SkriverDialog(const Graph& graph, QWidget* parent) : QDialog(parent), graph_(graph)
{
    // The dialog has a fixed size in twips, and every control below is placed in the same unit.
    MakeFixedDialog(*this, Tavik::tr("Skriv ut"), 5880, 5535, CloseButton::Shown);
    // The Create steps make the boxes and swatches that SetDefaults and FillSwatches write to, so
    // they must run first.
    CreatePlacementGroup();
    CreateOrientationGroup();
    CreateLineGroup();
    CreateButtons();
    SetDefaults();
    FillSwatches();
}

void SkriverDialog::CreatePlacementGroup()
{
    Group(this, Tavik::tr("Plassering og diagrammstørrelse"), 120, 60, 3480, 1620);
    // Each row puts a caption at 240, a 720-twip box at 1800 and a "cm" caption at 2580, and
    // returns the box. The rows are 330 twips apart, from 330 down to 1320.
    const auto row = [this](const QString& caption, int top) {
        Caption(this, caption, 240, top);
        QLineEdit* box = Box(this, caption, 1800, top, 720);
        Caption(this, Tavik::tr("cm"), 2580, top);
        return box;
    };
    Cmfratopp = row(Tavik::tr("Fra toppen:"), 330);
    Cmfravenstre = row(Tavik::tr("Fra venstre:"), 660);
    Cmdiahoeyde = row(Tavik::tr("Diagramhøyde:"), 990);
    Cmdiabredde = row(Tavik::tr("Diagrambredde:"), 1320);

    // The heading's caption and box lie below the group, whose bottom is at 60 + 1620 = 1680.
    Caption(this, Tavik::tr("Diagramoverskrift:"), 120, 1790);
    DiagramTittel = Box(this, Tavik::tr("Diagramoverskrift:"), 1800, 1790, 3960);
}

void SkriverDialog::CreateOrientationGroup()
{
    Group(this, Tavik::tr("Papirorientering"), 3720, 60, 2040, 1020);
    Staaende = Option(this, Tavik::tr("Stående"), 330);
    Liggende = Option(this, Tavik::tr("Liggende"), 660);
    // Landscape starts checked, matching the landscape default of true in PrintSettings.
    // SetDefaults does not touch the orientation.
    Liggende->setChecked(true);

    Farger = MakeCheckBox(this, Tavik::tr("Farger"), 3840, 1260, 1800, BoxHeight, LabelPoints);
    // Ticking or clearing the box recolours every swatch at once. It switches between all black on
    // white and the graph's own colours.
    connect(Farger, &QCheckBox::stateChanged, this, [this] { FillSwatches(); });
}

void SkriverDialog::CreateLineGroup()
{
    Group(this, Tavik::tr("Strektykkelse, farge og stil"), 120, 2220, 4320, 3120);
    int top = LineRowTop;
    // Each call places a caption and a swatch at the current top, then moves top down one row, so
    // the order of calls sets the order of the rows. Bakgrunnsfarge, the eighth call, lands at
    // 2490 + 7 * 330 = 4800.
    const auto swatchRow = [this, &top](const QString& caption) {
        Caption(this, caption, LineLabelLeft, top);
        auto* swatch = new ColourSwatch(this);
        // The caption's colon ends the subject: "Farge for f(x): rød".
        const QString subject = caption.endsWith(QLatin1Char(':')) ? caption.chopped(1) : caption;
        swatch->SetSubject(Tavik::tr("Farge for %1").arg(subject));
        swatch->setGeometry(TwipsRect(SwatchLeft, top + 30, 360, 240));
        top += LineRowPitch;
        return swatch;
    };
    // The width box is made before swatchRow moves top on, so the box and the swatch share a row.
    const auto lineRow = [this, &top, &swatchRow](const QString& caption, QLineEdit*& width, ColourSwatch*& swatch) {
        width = Box(this, Tavik::tr("Strektykkelse for %1").arg(caption), WidthBoxLeft, top, NarrowBoxWidth);
        swatch = swatchRow(caption);
    };
    lineRow(Tavik::tr("1. akse:"), XakseTykk, XakseFarge);
    // The name boxes use fixed tops rather than the running top. They land on rows 0 and 1, beside
    // the two axis rows.
    Xsymbol = Box(this, Tavik::tr("Navn på 1. akse"), SymbolBoxLeft, LineRowTop, NarrowBoxWidth);
    lineRow(Tavik::tr("2. akse:"), YakseTykk, YakseFarge);
    Ysymbol = Box(this, Tavik::tr("Navn på 2. akse"), SymbolBoxLeft, LineRowTop + LineRowPitch, NarrowBoxWidth);
    lineRow(Tavik::tr("Horisontale støttelinjer:"), HorTykk, HorFarge);
    lineRow(Tavik::tr("Vertikale støttelinjer:"), VerTykk, VerFarge);
    lineRow(QStringLiteral("f(x):"), fxTykk, fxFarge);
    lineRow(QStringLiteral("g(x):"), gxTykk, gxFarge);
    lineRow(QStringLiteral("h(x):"), hxTykk, hxFarge);
    BakFarge = swatchRow(Tavik::tr("Bakgrunnsfarge:"));
}

void SkriverDialog::CreateButtons()
{
    GlemDetKnappen = MakeButton(this, Tavik::tr("Glem det"), 4560, 4440, 1200, 375, ButtonPoints);
    SkrivUtKnappen = MakeButton(this, Tavik::tr("Skriv ut"), 4560, 4920, 1200, 375, ButtonPoints);
    // As the default button, Skriv ut is pressed when Enter is hit in a box.
    SkrivUtKnappen->setDefault(true);
    // Glem det only hides the dialog, so what was typed stays for the next time it is shown.
    connect(GlemDetKnappen, &QPushButton::clicked, this, &QWidget::hide);
    connect(SkrivUtKnappen, &QPushButton::clicked, this, &SkriverDialog::SkrivUtKnappen_Click);
}

void SkriverDialog::SetDefaults()
{
    // The boxes start from DefaultPrintSettings. The colours are not written here; FillSwatches
    // sets them on the swatches.
    const PrintSettings v = DefaultPrintSettings(graph_);
    Cmfratopp->setText(QLocaleText(v.topCm));
    Cmfravenstre->setText(QLocaleText(v.leftCm));
    Cmdiahoeyde->setText(QLocaleText(v.heightCm));
    Cmdiabredde->setText(QLocaleText(v.widthCm));
    DiagramTittel->setText(v.heading);
    XakseTykk->setText(QIntegerText(v.xAxis.width));
    YakseTykk->setText(QIntegerText(v.yAxis.width));
    HorTykk->setText(QIntegerText(v.horizontal.width));
    VerTykk->setText(QIntegerText(v.vertical.width));
    fxTykk->setText(QIntegerText(v.curves[0].width));
    gxTykk->setText(QIntegerText(v.curves[1].width));
    hxTykk->setText(QIntegerText(v.curves[2].width));
    Xsymbol->setText(v.xSymbol);
    Ysymbol->setText(v.ySymbol);
}

PrintSettings DefaultPrintSettings(const Graph& graph)
{
    PrintSettings v;
    v.topCm = 2.5;
    v.leftCm = 2.5;
    v.heightCm = 14;
    v.widthCm = 19.8;
    v.heading = Tavik::tr("Utskrift fra 'Tavik'");
    v.xAxis.width = 6;
    v.yAxis.width = 6;
    v.horizontal.width = 2;
    v.vertical.width = 2;
    for (int k = 0; k < 3; ++k)
        v.curves[static_cast<std::size_t>(k)].width = static_cast<std::int16_t>(2 * graph.Slot(k).DrawWidth);
    // The default line colours are the monochrome set: black lines on a white background.
    const PrintedColours colours = PrintedColoursOf(false, graph);
    v.xAxis.colour = v.yAxis.colour = colours.axes;
    v.horizontal.colour = v.vertical.colour = colours.grid;
    for (std::size_t k = 0; k < 3; ++k)
        v.curves[k].colour = colours.curves[k];
    return v;
}

PrintedColours PrintedColoursOf(bool colours, const Graph& graph)
{
    // Without colour, every line is black and the background white. With colour, the axes, grid
    // and background take fixed colours, and each curve takes its slot's fill colour.
    if (!colours)
        return {Colours::Black, Colours::Black, {Colours::Black, Colours::Black, Colours::Black}, Colours::White};
    return {Colours::AxisLines, Colours::GridLines,
            {graph.Slot(0).FillColor, graph.Slot(1).FillColor, graph.Slot(2).FillColor}, Colours::GraphBackground};
}

void SkriverDialog::FillSwatches()
{
    // The swatches follow the check box as well as the graph, so they show the colours the page
    // will be printed in.
    const PrintedColours colours = PrintedColoursOf(Farger->isChecked(), graph_);
    for (ColourSwatch* axis : {XakseFarge, YakseFarge})
        axis->SetFillColor(colours.axes);
    for (ColourSwatch* grid : {HorFarge, VerFarge})
        grid->SetFillColor(colours.grid);
    const std::array<ColourSwatch*, 3> curves{fxFarge, gxFarge, hxFarge};
    for (std::size_t k = 0; k < curves.size(); ++k)
        curves[k]->SetFillColor(colours.curves[k]);
    BakFarge->SetFillColor(colours.background);
}

void SkriverDialog::showEvent(QShowEvent* event)
{
    // Recolours on each show, so a slot colour changed while the dialog was hidden appears in its
    // swatch.
    FillSwatches();
    QDialog::showEvent(event);
}

void SkriverDialog::paintEvent(QPaintEvent* event)
{
    // Recolouring on every paint keeps the swatches in step with the graph while the dialog is
    // open. SetFillColor repaints only a swatch whose colour has changed.
    FillSwatches();
    QDialog::paintEvent(event);
}

void SkriverDialog::SkrivUtKnappen_Click()
{
    // ColorMode is set before the signal, so a slot connected to SkrivUt reads the mode for this
    // click.
    ColorMode = Farger->isChecked() ? PrintColours::InColour : PrintColours::Monochrome;
    emit SkrivUt();
}

std::variant<PrintSettings, PrintFault> SkriverDialog::DiagramSettings() const
{
    try {
        // Reads the boxes without checking that the diagram fits the paper. The first refusal
        // becomes the returned PrintFault.
        return ReadSettings();
    } catch (const PrintRefusal& refusal) {
        return refusal.fault;
    }
}

PrintSettings SkriverDialog::ReadSettings() const
{
    const SkriverDialog& d = *this;
    PrintSettings v;
    // The boxes are read in this order and the first bad one throws. A bad "Fra toppen" is
    // therefore reported before a bad width box.
    v.topCm = Distance(d.Cmfratopp, Tavik::tr("Fra toppen"));
    v.leftCm = Distance(d.Cmfravenstre, Tavik::tr("Fra venstre"));
    v.heightCm = Size(d.Cmdiahoeyde, Tavik::tr("Diagramhøyde"));
    v.widthCm = Size(d.Cmdiabredde, Tavik::tr("Diagrambredde"));
    v.heading = d.DiagramTittel->text();
    v.xSymbol = d.Xsymbol->text();
    v.ySymbol = d.Ysymbol->text();
    v.xAxis = LineIn(d.XakseTykk, Tavik::tr("1. akse"), d.XakseFarge);
    v.yAxis = LineIn(d.YakseTykk, Tavik::tr("2. akse"), d.YakseFarge);
    v.horizontal = LineIn(d.HorTykk, Tavik::tr("Horisontale støttelinjer"), d.HorFarge);
    v.vertical = LineIn(d.VerTykk, Tavik::tr("Vertikale støttelinjer"), d.VerFarge);
    v.curves = {LineIn(d.fxTykk, QStringLiteral("f(x)"), d.fxFarge), LineIn(d.gxTykk, QStringLiteral("g(x)"), d.gxFarge),
                LineIn(d.hxTykk, QStringLiteral("h(x)"), d.hxFarge)};
    // Only Liggende is read. The two options are radio buttons with the same parent, so when
    // Stående is checked, Liggende is not.
    v.landscape = d.Liggende->isChecked();
    return v;
}

// The diagram must stand on the paper, or the printout would lose what runs off it.
void SkriverDialog::RefuseOverflow(const PrintSettings& v) const
{
    const SkriverDialog& d = *this;
    // The page is A4 from the default printer, or a PDF page when there is no printer.
    const PageOverflow overflow = OverflowOnPaper(v);
    // Width is tested first, so when both overflow only the width box is named. In portrait, the
    // width message also suggests Liggende; in landscape, the height message suggests Stående.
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

std::variant<PrintSettings, PrintFault> SkriverDialog::PageSettings() const
{
    try {
        // Reading comes before the overflow test, so a bad number is reported before a diagram
        // that does not fit.
        const PrintSettings settings = ReadSettings();
        RefuseOverflow(settings);
        return settings;
    } catch (const PrintRefusal& refusal) {
        return refusal.fault;
    }
}
