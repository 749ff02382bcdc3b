// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SkriverDialog.h"

#include "dialogs/ColourSwatch.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "platform/PrinterSurface.h"
#include "platform/QtText.h"
#include "platform/Surface.h"
#include "platform/Translation.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


namespace {

// Point size for captions, boxes, options and group titles; ButtonPoints is for the two buttons,
// and BoxHeight, like every position here, is in twips.
constexpr double LabelPoints = 9.75;
constexpr double ButtonPoints = 12.0;
constexpr int BoxHeight = 300;

// Rows of the line group: label left, then the width box, the swatch and the symbol box.
constexpr int LineRowTop = 2490;
// swatchRow moves top down by this much per row, so row n starts at LineRowTop + n·330: the f(x)
// row, the fifth, starts at 2490 + 4·330 = 3810.
constexpr int LineRowPitch = 330;
constexpr int LineLabelLeft = 240;
constexpr int WidthBoxLeft = 2520;
constexpr int SwatchLeft = 3090;
constexpr int SymbolBoxLeft = 3540;
constexpr int NarrowBoxWidth = 480;

// A caption stands 40 twips below the top of the box it labels.
QLabel* Caption(QWidget* parent, const QString& text, int left, int boxTop)
{
    return MakeCaption(parent, text, left, boxTop + 40, LabelPoints);
}

QLineEdit* Box(QWidget* parent, int left, int top, int width)
{
    return MakeTextBox(parent, left, top, width, BoxHeight, LabelPoints);
}

QRadioButton* Option(QWidget* parent, const QString& caption, int top)
{
    auto* option = new QRadioButton(caption, parent);
    option->setFont(DialogFont(LabelPoints));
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

// The order matters: SetDefaults fills boxes made by the Create steps and reads the legend widths,
// and FillSwatches needs Farger and every swatch. functions_ is held by reference, so the function
// dialog must outlive this one.
SkriverDialog::SkriverDialog(const FInput& functions, QWidget* parent) : QDialog(parent), functions_(functions)
{
    MakeFixedDialog(*this, Tavik::tr("Skriv ut"), 5880, 5535, CloseButton::Shown);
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
    // Each placement row puts a caption at 240, a 720-wide box at 1800 and a "cm" caption at 2580,
    // all at the same top.
    const auto row = [this](const QString& caption, int top) {
        Caption(this, caption, 240, top);
        QLineEdit* box = Box(this, 1800, top, 720);
        Caption(this, Tavik::tr("cm"), 2580, top);
        return box;
    };
    Cmfratopp = row(Tavik::tr("Fra toppen:"), 330);
    Cmfravenstre = row(Tavik::tr("Fra venstre:"), 660);
    Cmdiahoeyde = row(Tavik::tr("Diagramhøyde:"), 990);
    Cmdiabredde = row(Tavik::tr("Diagrambredde:"), 1320);

    Caption(this, Tavik::tr("Diagramoverskrift:"), 120, 1790);
    DiagramTittel = Box(this, 1800, 1790, 3960);
}

void SkriverDialog::CreateOrientationGroup()
{
    Group(this, Tavik::tr("Papirorientering"), 3720, 60, 2040, 1020);
    Staaende = Option(this, Tavik::tr("Stående"), 330);
    Liggende = Option(this, Tavik::tr("Liggende"), 660);
    Liggende->setChecked(true);

    Farger = MakeCheckBox(this, Tavik::tr("Farger"), 3840, 1260, 1800, BoxHeight, LabelPoints);
    // Ticking or clearing Farger recolours the swatches at once, in the colours the printout would
    // use.
    connect(Farger, &QCheckBox::stateChanged, this, [this] { FillSwatches(); });
}

void SkriverDialog::CreateLineGroup()
{
    Group(this, Tavik::tr("Strektykkelse, farge og stil"), 120, 2220, 4320, 3120);
    // top is captured by reference and advanced only by swatchRow, so each row, including the
    // closing background row, lands one pitch below the last.
    int top = LineRowTop;
    const auto swatchRow = [this, &top](const QString& caption) {
        Caption(this, caption, LineLabelLeft, top);
        auto* swatch = new ColourSwatch(this);
        swatch->setGeometry(TwipsRect(SwatchLeft, top + 30, 360, 240));
        top += LineRowPitch;
        return swatch;
    };
    // The width box is placed before swatchRow advances top, so the box, caption and swatch share
    // one row.
    const auto lineRow = [this, &top, &swatchRow](const QString& caption, QLineEdit*& width, ColourSwatch*& swatch) {
        width = Box(this, WidthBoxLeft, top, NarrowBoxWidth);
        swatch = swatchRow(caption);
    };
    lineRow(Tavik::tr("1. akse:"), XakseTykk, XakseFarge);
    // The symbol boxes sit beside the first two rows; their tops come from LineRowTop because top
    // has already moved on.
    Xsymbol = Box(this, SymbolBoxLeft, LineRowTop, NarrowBoxWidth);
    lineRow(Tavik::tr("2. akse:"), YakseTykk, YakseFarge);
    Ysymbol = Box(this, SymbolBoxLeft, LineRowTop + LineRowPitch, NarrowBoxWidth);
    lineRow(Tavik::tr("Horisontale støttelinjer:"), HorTykk, HorFarge);
    lineRow(Tavik::tr("Vertikale støttelinjer:"), VerTykk, VerFarge);
    lineRow(QStringLiteral("f(x):"), fxTykk, fxFarge);
    lineRow(QStringLiteral("g(x):"), gxTykk, gxFarge);
    lineRow(QStringLiteral("h(x):"), hxTykk, hxFarge);
    // The background row has no width box; as the eighth row it starts at 2490 + 7·330 = 4800.
    BakFarge = swatchRow(Tavik::tr("Bakgrunnsfarge:"));
}

void SkriverDialog::CreateButtons()
{
    GlemDetKnappen = MakeButton(this, Tavik::tr("Glem det"), 4560, 4440, 1200, 375, ButtonPoints);
    SkrivUtKnappen = MakeButton(this, Tavik::tr("Skriv ut"), 4560, 4920, 1200, 375, ButtonPoints);
    // Enter prints.
    SkrivUtKnappen->setDefault(true);
    // Hiding leaves ColorMode untouched; only SkrivUtKnappen_Click sets it.
    connect(GlemDetKnappen, &QPushButton::clicked, this, &QWidget::hide);
    connect(SkrivUtKnappen, &QPushButton::clicked, this, &SkriverDialog::SkrivUtKnappen_Click);
}

void SkriverDialog::SetDefaults()
{
    Cmfratopp->setText(QLocaleText(2.5));
    Cmfravenstre->setText(QLocaleText(2.5));
    Cmdiahoeyde->setText(QLocaleText(14));
    Cmdiabredde->setText(QLocaleText(19.8));
    DiagramTittel->setText(Tavik::tr("Utskrift fra 'Tavik'"));
    XakseTykk->setText(QIntegerText(6));
    YakseTykk->setText(QIntegerText(6));
    HorTykk->setText(QIntegerText(2));
    VerTykk->setText(QIntegerText(2));
    const auto& strek = functions_.Strek;
    // Function line widths start at twice the legend width: a legend width of 2 gives 4 printer
    // pixels.
    fxTykk->setText(QIntegerText(static_cast<std::int16_t>(2 * strek[0]->DrawWidth())));
    gxTykk->setText(QIntegerText(static_cast<std::int16_t>(2 * strek[1]->DrawWidth())));
    hxTykk->setText(QIntegerText(static_cast<std::int16_t>(2 * strek[2]->DrawWidth())));
    Xsymbol->setText(QStringLiteral("x"));
    Ysymbol->setText(QStringLiteral("y"));
}

// Without colour, all lines are black on white; with colour, axes, grid and background take fixed
// screen colours and f, g, h take their legend boxes' current fill colours.
PrintedColours PrintedColoursOf(bool colours, const FInput& functions)
{
    if (!colours)
        return {Colours::Black, Colours::Black, {Colours::Black, Colours::Black, Colours::Black}, Colours::White};
    const auto& strek = functions.Strek;
    return {Colours::AxisLines, Colours::GridLines, {strek[0]->FillColor(), strek[1]->FillColor(), strek[2]->FillColor()},
            Colours::GraphBackground};
}

void SkriverDialog::FillSwatches()
{
    // The colours are computed afresh from the legend boxes on each call, so a colour picked in
    // the function dialog shows up here.
    const PrintedColours colours = PrintedColoursOf(Farger->isChecked(), functions_);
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
    // Swatches are refilled before showing, because the function colours may have changed while
    // the dialog was hidden.
    FillSwatches();
    QDialog::showEvent(event);
}

void SkriverDialog::paintEvent(QPaintEvent* event)
{
    // Refilling on every paint keeps the curve swatches in step with the function dialog while
    // both are open.
    FillSwatches();
    QDialog::paintEvent(event);
}

void SkriverDialog::SkrivUtKnappen_Click()
{
    // ColorMode is set before the signal, so receivers read the mode for this printout.
    ColorMode = Farger->isChecked() ? PrintColours::InColour : PrintColours::Monochrome;
    emit SkrivUt();
}
