// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFixture.h"

#include "widgets/ColourSwatch.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "widgets/PrinterSurface.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using SkriverDialogTest = PrintFixture;

TEST_F(SkriverDialogTest, FirstUseShowsTheDefaultsAndTwiceTheCurveWidthsOfThatMoment)
{
    main.fInput().Strek[0]->SetDrawWidth(2);
    main.fInput().Strek[2]->SetDrawWidth(3);
    SkriverDialog& d = OpenDialog();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Skriv ut"));
    const std::vector<std::pair<QLineEdit*, QString>> expected{
        {d.Cmfratopp, "2,5"}, {d.Cmfravenstre, "2,5"}, {d.Cmdiahoeyde, "14"}, {d.Cmdiabredde, "19,8"},
        {d.DiagramTittel, "Utskrift fra 'Tavik'"}, {d.XakseTykk, "6"}, {d.YakseTykk, "6"}, {d.HorTykk, "2"},
        {d.VerTykk, "2"}, {d.fxTykk, "4"}, {d.gxTykk, "2"}, {d.hxTykk, "6"}, {d.Xsymbol, "x"}, {d.Ysymbol, "y"}};
    for (const auto& [box, text] : expected)
        EXPECT_EQ(box->text(), text);
    EXPECT_TRUE(d.Liggende->isChecked());
    EXPECT_FALSE(d.Staaende->isChecked());
    EXPECT_FALSE(d.Farger->isChecked());
}

TEST_F(SkriverDialogTest, GlemDetHidesAndTheNextUseShowsWhatWasTyped)
{
    SkriverDialog& d = OpenDialog();
    d.Cmfratopp->setText(QStringLiteral("4"));
    d.Staaende->setChecked(true);
    main.fInput().Strek[0]->SetDrawWidth(3);
    d.GlemDetKnappen->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(questions, 0);

    SkriverDialog& again = OpenDialog();
    EXPECT_EQ(&again, &d);
    EXPECT_EQ(main.findChildren<SkriverDialog*>().size(), 1);
    EXPECT_EQ(again.Cmfratopp->text(), QStringLiteral("4"));
    EXPECT_TRUE(again.Staaende->isChecked());
    EXPECT_EQ(again.fxTykk->text(), QStringLiteral("2"));  // the defaults are set once only
}

TEST_F(SkriverDialogTest, SwatchesShowTheScreenColoursWithFargerAndBlackWithout)
{
    SkriverDialog& d = OpenDialog();
    const std::vector<ColourSwatch*> lines{d.XakseFarge, d.YakseFarge, d.HorFarge, d.VerFarge,
                                           d.fxFarge, d.gxFarge, d.hxFarge};
    for (ColourSwatch* swatch : lines)
        EXPECT_EQ(swatch->FillColor(), Colours::Black);
    EXPECT_EQ(d.BakFarge->FillColor(), Colours::White);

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
    main.fInput().Strek[1]->SetFillColor(Colours::Orange);
    OpenDialog();
    EXPECT_EQ(d.gxFarge->FillColor(), Colours::Orange);

    d.Farger->click();
    for (ColourSwatch* swatch : lines)
        EXPECT_EQ(swatch->FillColor(), Colours::Black);
    EXPECT_EQ(d.BakFarge->FillColor(), Colours::White);
}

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
