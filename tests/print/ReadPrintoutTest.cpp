// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFixture.h"

#include "dialogs/FInput.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "platform/RecordingSurface.h"
#include "print/EngineSampler.h"
#include "print/ReadPrintout.h"
#include "print/TegnUtskrift.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

using ReadPrintoutTest = PrintFixture;

TEST_F(ReadPrintoutTest, UnusableBoxesAreNamedAndNothingIsPrinted)
{
    struct Case {
        std::function<QLineEdit*(SkriverDialog&, FInput&)> box;
        QString text;
        QString named;
    };
    const std::vector<Case> cases{
        {[](SkriverDialog& d, FInput&) { return d.Cmfratopp; }, "abc", "«Fra toppen»"},
        {[](SkriverDialog& d, FInput&) { return d.Cmfravenstre; }, "", "«Fra venstre»"},
        {[](SkriverDialog& d, FInput&) { return d.Cmdiahoeyde; }, "-3", "«Diagramhøyde»"},
        {[](SkriverDialog& d, FInput&) { return d.Cmdiabredde; }, "0", "«Diagrambredde»"},
        {[](SkriverDialog& d, FInput&) { return d.Cmdiabredde; }, "1E300", "«Diagrambredde»"},
        {[](SkriverDialog& d, FInput&) { return d.XakseTykk; }, "tykk", "«1. akse»"},
        {[](SkriverDialog& d, FInput&) { return d.hxTykk; }, "99999", "«h(x)»"},
        {[](SkriverDialog&, FInput& f) { return f.FXfra[1]; }, "a", "Startverdien for g(x)"},
        {[](SkriverDialog&, FInput& f) { return f.FXtil[0]; }, "", "Sluttverdien for f(x)"},
    };
    SkriverDialog& d = OpenDialog();
    FInput& f = main.fInput();
    f.FavX[0]->setText(QStringLiteral("x"));
    f.FavX[1]->setText(QStringLiteral("x^2"));
    for (const Case& c : cases) {
        messages.clear();
        d.show();
        QLineEdit* box = c.box(d, f);
        const QString kept = box->text();
        box->setText(c.text);
        d.SkrivUtKnappen->click();
        ASSERT_EQ(messages.size(), 1) << c.named.toStdString();
        EXPECT_TRUE(messages[0].contains(c.named)) << messages[0].toStdString();
        EXPECT_TRUE(box->window()->isVisible()) << "the box's dialog stays or comes back to be corrected";
        EXPECT_TRUE(d.isVisible()) << "the print dialog stays open";
        box->setText(kept);
        box->window()->hide();
    }
    EXPECT_EQ(questions, 0);
}

TEST_F(ReadPrintoutTest, ADiagramThatRunsOffThePaperIsRefusedAndTheDialogStaysOpen)
{
    // The PDF page: A4 with its drawing area 0,6 cm in from every edge (19,8 x 28,5 cm).
    struct Case {
        bool landscape;
        const char *left, *top, *width, *height, *heading;
        const char* says;  // empty: it fits
    };
    const Case cases[] = {
        {false, "2,5", "2,5", "19,8", "14", "Utskrift", "i bredden"},  // the default width in portrait
        {false, "0,6", "2,5", "19,8", "14", "Utskrift", ""},           // right to the edges
        {false, "0,5", "2,5", "17", "14", "Utskrift", "i bredden"},    // left of the drawing area
        {false, "2,5", "2,5", "17", "14", "Utskrift", ""},
        {true, "2,5", "2,5", "19,8", "14", "Utskrift", ""},            // the defaults
        {true, "2,5", "2,5", "19,8", "18,5", "", "i høyden"},          // 1,9 + 18,5 = 20,4 > 19,8
        {true, "2,5", "1,8", "19,8", "18,5", "", ""},                  // 1,2 + 18,5 = 19,7
        {true, "2,5", "0,6", "19,8", "19,8", "", ""},
        {true, "2,5", "0,6", "19,8", "19,8", "Utskrift", "i høyden"},  // the heading pushes the box down
    };
    SkriverDialog& d = OpenDialog();
    for (const Case& c : cases) {
        messages.clear();
        d.show();
        (c.landscape ? d.Liggende : d.Staaende)->setChecked(true);
        d.Cmfravenstre->setText(QString::fromUtf8(c.left));
        d.Cmfratopp->setText(QString::fromUtf8(c.top));
        d.Cmdiabredde->setText(QString::fromUtf8(c.width));
        d.Cmdiahoeyde->setText(QString::fromUtf8(c.height));
        d.DiagramTittel->setText(QString::fromUtf8(c.heading));
        const auto read = ReadPrintout(d, main);
        const QString says = QString::fromUtf8(c.says);
        const std::string which = std::string(c.left) + " " + c.top + " " + c.width + " " + c.height;
        if (says.isEmpty()) {
            EXPECT_TRUE(std::holds_alternative<Printout>(read)) << which;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<PrintFault>(read)) << which;
        EXPECT_TRUE(std::get<PrintFault>(read).text.contains(says)) << std::get<PrintFault>(read).text.toStdString();
        EXPECT_EQ(std::get<PrintFault>(read).text.contains(QStringLiteral("«Liggende»")), !c.landscape);
        d.SkrivUtKnappen->click();
        EXPECT_EQ(messages.size(), 1) << which;
        EXPECT_TRUE(d.isVisible()) << which;
        EXPECT_EQ(d.focusWidget(), says.contains(QStringLiteral("bredden")) ? d.Cmdiabredde : d.Cmdiahoeyde);
    }
    EXPECT_EQ(questions, 0) << "nothing is printed";
}

TEST_F(ReadPrintoutTest, AGraphThatCannotBePrintedIsRefused)
{
    struct Case {
        std::function<void(GraphState&)> change;
        QString says;
    };
    const std::vector<Case> cases{
        {[](GraphState& g) { g.Xmaks = g.Xmin; }, "x-aksen må gå"},
        {[](GraphState& g) { g.Ymaks = g.Ymin - 1; }, "y-aksen må gå"},
        {[](GraphState& g) { g.Xenh = 0; }, "enheten på x-aksen"},
        {[](GraphState& g) { g.Yenh = -1; }, "enheten på y-aksen"},
        {[](GraphState& g) { g.Xenh = 1e-9; }, "enheten på x-aksen"},
    };
    for (const Case& c : cases) {
        GraphState g;
        g.Xenh = 1;
        g.Yenh = 1;
        EXPECT_TRUE(GraphFault(g).isEmpty());
        c.change(g);
        EXPECT_TRUE(GraphFault(g).contains(c.says)) << GraphFault(g).toStdString();
    }
}

TEST_F(ReadPrintoutTest, UnusableSampleCountsFollowTheScreensRule)
{
    const std::vector<std::pair<QString, int>> cases{{"abc", 50}, {"", 50}, {"1", 50}, {"0", 50}, {"-7", 50},
                                                     {"1E9", 100000}, {"2", 2},   {"2,6", 3}, {"200", 200},
                                                     {"100000", 100000}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(SampleCount(text), count) << text.toStdString();
}

TEST_F(ReadPrintoutTest, WithoutFargerEverythingIsBlackButThePoints)
{
    SkriverDialog& d = OpenDialog();
    main.fInput().FavX[0]->setText(QStringLiteral("x^2"));
    main.xyInput().XPunkt[3]->setText(QStringLiteral("1,5"));
    main.xyInput().YPunkt[3]->setText(QStringLiteral("2"));
    main.xyInput().Pkt[3]->SetFillColor(Colours::Red);
    const auto read = ReadPrintout(d, main);
    ASSERT_TRUE(std::holds_alternative<Printout>(read));
    const Printout& printout = std::get<Printout>(read);
    ASSERT_TRUE(printout.curves[0].has_value());
    EXPECT_FALSE(printout.curves[1].has_value());

    RecordingSurface page(QSize(1123, 794));
    page.ResetScaleToTwips();
    TegnUtskrift(page, QSizeF(16838, 11906), printout, EngineSampler);
    int circles = 0;
    for (const SurfaceOp& op : page.ops) {
        if (op.kind == SurfaceOp::Kind::Circle) {
            ++circles;
            EXPECT_EQ(op.fill, std::optional<Colour>(Colours::Red));
        } else if (op.kind != SurfaceOp::Kind::Box) {
            EXPECT_EQ(op.colour, Colours::Black) << op.text.toStdString();
        }
    }
    EXPECT_EQ(circles, 1);
}

}  // namespace
