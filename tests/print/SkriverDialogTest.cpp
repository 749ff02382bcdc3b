// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFixture.h"

#include "widgets/ColourSwatch.h"
#include "widgets/PrinterSurface.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using SkriverDialogTest = PrintFixture;

// std::vector::at throws std::out_of_range for an index outside the slots, so a bad k fails
// loudly.
void SetDrawWidth(Graph& graph, int k, int width)
{
    graph.Edit([k, width](GraphContent& c) { c.functions.at(static_cast<std::size_t>(k)).DrawWidth = width; });
}

// Only width and colour are compared, the two fields the dialog shows for a line.
void ExpectSameLine(const PrintLine& a, const PrintLine& b, const char* which)
{
    EXPECT_EQ(a.width, b.width) << which;
    EXPECT_EQ(a.colour, b.colour) << which;
}

// The curve thickness boxes are filled at first opening with twice the draw width: f's width of 2
// shows 4, and h's width of 3 shows 6. g was left alone and shows 2.
TEST_F(SkriverDialogTest, FirstUseShowsTheDefaultsAndTwiceTheCurveWidthsOfThatMoment)
{
    SetDrawWidth(main.graph(), 0, 2);
    SetDrawWidth(main.graph(), 2, 3);
    SkriverDialog& d = OpenDialog();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Skriv ut"));
    const std::vector<std::pair<QLineEdit*, QString>> expected{
        {d.Cmfratopp, "2,5"}, {d.Cmfravenstre, "2,5"}, {d.Cmdiahoeyde, "14"}, {d.Cmdiabredde, "19,8"},
        {d.DiagramTittel, "Utskrift fra 'Tavik'"}, {d.XakseTykk, "6"}, {d.YakseTykk, "6"}, {d.HorTykk, "2"},
        {d.VerTykk, "2"}, {d.fxTykk, "4"}, {d.gxTykk, "2"}, {d.hxTykk, "6"}, {d.Xsymbol, "x"}, {d.Ysymbol, "y"}};
    for (const auto& [box, text] : expected)
        EXPECT_EQ(box->text(), text);
    // A new dialog starts in landscape with Farger off.
    EXPECT_TRUE(d.Liggende->isChecked());
    EXPECT_FALSE(d.Staaende->isChecked());
    EXPECT_FALSE(d.Farger->isChecked());
}

// What a new dialog reads from its boxes is what the export and the command line use before the dialog
// has been opened.
TEST_F(SkriverDialogTest, ANewDialogReadsTheDefaultPrintSettings)
{
    SetDrawWidth(main.graph(), 1, 3);
    SkriverDialog& d = OpenDialog();
    // DefaultPrintSettings is built from the graph alone, without the dialog. Each field is
    // compared with what the dialog reads from its untouched boxes.
    const PrintSettings defaults = DefaultPrintSettings(main.graph());
    const std::variant<PrintSettings, PrintFault> read = d.PageSettings();
    ASSERT_TRUE(std::holds_alternative<PrintSettings>(read));
    const PrintSettings& shown = std::get<PrintSettings>(read);
    EXPECT_EQ(shown.leftCm, defaults.leftCm);
    EXPECT_EQ(shown.topCm, defaults.topCm);
    EXPECT_EQ(shown.widthCm, defaults.widthCm);
    EXPECT_EQ(shown.heightCm, defaults.heightCm);
    EXPECT_EQ(shown.heading, defaults.heading);
    EXPECT_EQ(shown.xSymbol, defaults.xSymbol);
    EXPECT_EQ(shown.ySymbol, defaults.ySymbol);
    ExpectSameLine(shown.xAxis, defaults.xAxis, "1. akse");
    ExpectSameLine(shown.yAxis, defaults.yAxis, "2. akse");
    ExpectSameLine(shown.horizontal, defaults.horizontal, "horisontale");
    ExpectSameLine(shown.vertical, defaults.vertical, "vertikale");
    ExpectSameLine(shown.curves[0], defaults.curves[0], "f(x)");
    ExpectSameLine(shown.curves[1], defaults.curves[1], "g(x)");
    ExpectSameLine(shown.curves[2], defaults.curves[2], "h(x)");
    EXPECT_EQ(defaults.curves[1].width, 6);
    EXPECT_EQ(shown.landscape, defaults.landscape);
}

// GlemDet hides the dialog without asking for a file. The typed values survive until the next
// opening.
TEST_F(SkriverDialogTest, GlemDetHidesAndTheNextUseShowsWhatWasTyped)
{
    SkriverDialog& d = OpenDialog();
    d.Cmfratopp->setText(QStringLiteral("4"));
    d.Staaende->setChecked(true);
    // The width is changed after the boxes were first filled, so it must not reach fxTykk.
    SetDrawWidth(main.graph(), 0, 3);
    d.GlemDetKnappen->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(questions, 0);

    SkriverDialog& again = OpenDialog();
    // Opening again reuses the one dialog, which is owned by the main window as its only
    // SkriverDialog child.
    EXPECT_EQ(&again, &d);
    EXPECT_EQ(main.findChildren<SkriverDialog*>().size(), 1);
    EXPECT_EQ(again.Cmfratopp->text(), QStringLiteral("4"));
    EXPECT_TRUE(again.Staaende->isChecked());
    EXPECT_EQ(again.fxTykk->text(), QStringLiteral("2"));  // the defaults are set once only
}

// Without Farger the seven line swatches show black and the background white. With Farger they
// show the screen's colours.
TEST_F(SkriverDialogTest, SwatchesShowTheScreenColoursWithFargerAndBlackWithout)
{
    SkriverDialog& d = OpenDialog();
    const std::vector<ColourSwatch*> lines{d.XakseFarge, d.YakseFarge, d.HorFarge, d.VerFarge,
                                           d.fxFarge, d.gxFarge, d.hxFarge};
    for (ColourSwatch* swatch : lines)
        EXPECT_EQ(swatch->FillColor(), Colours::Black);
    EXPECT_EQ(d.BakFarge->FillColor(), Colours::White);

    // The click toggles Farger on, and the swatches switch at once.
    d.Farger->click();
    EXPECT_EQ(d.XakseFarge->FillColor(), Colours::AxisLines);
    EXPECT_EQ(d.YakseFarge->FillColor(), Colours::AxisLines);
    EXPECT_EQ(d.HorFarge->FillColor(), Colours::GridLines);
    EXPECT_EQ(d.VerFarge->FillColor(), Colours::GridLines);
    EXPECT_EQ(d.fxFarge->FillColor(), Colours::Red);
    EXPECT_EQ(d.gxFarge->FillColor(), Colours::Green);
    EXPECT_EQ(d.hxFarge->FillColor(), Colours::Blue);
    EXPECT_EQ(d.BakFarge->FillColor(), Colours::GraphBackground);

    // The swatches follow the curve colours each time the dialog is shown again.
    d.hide();
    // The colour is changed while the dialog is hidden. The swatch must pick it up when the dialog
    // is shown again.
    main.graph().Edit([](GraphContent& c) { c.functions[1].FillColor = Colours::Orange; });
    OpenDialog();
    EXPECT_EQ(d.gxFarge->FillColor(), Colours::Orange);

    // A second click toggles Farger off and returns all swatches to black on white.
    d.Farger->click();
    for (ColourSwatch* swatch : lines)
        EXPECT_EQ(swatch->FillColor(), Colours::Black);
    EXPECT_EQ(d.BakFarge->FillColor(), Colours::White);
}

// SkrivUt hides the dialog and sets ColorMode from Farger before asking for a file. The fixture
// cancels that question, so exactly one question is asked and no message follows.
TEST_F(SkriverDialogTest, SkrivUtHidesAndSetsTheColourModeFromFarger)
{
    SkriverDialog& d = OpenDialog();
    d.SkrivUtKnappen->click();  // the file question is cancelled: nothing printed
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.ColorMode, PrintColours::Monochrome);
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(messages.isEmpty());

    OpenDialog();
    d.Farger->click();
    d.SkrivUtKnappen->click();
    EXPECT_EQ(d.ColorMode, PrintColours::InColour);
}

}  // namespace
