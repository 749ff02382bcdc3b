// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFixture.h"

#include "graph/Plan.h"
#include "platform/RecordingSurface.h"
#include "print/ReadPrintout.h"
#include "print/TegnUtskrift.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

using ReadPrintoutTest = PrintFixture;

// The printout of the window's graph with the dialog's settings.
Printout PrintoutOf(SkriverDialog& d, Hovedvindu& main)
{
    // PageSettings yields either the settings or a PrintFault. The EXPECT only records a failure,
    // so a fault still reaches std::get, which then throws std::bad_variant_access and ends the
    // test.
    const std::variant<PrintSettings, PrintFault> settings = d.PageSettings();
    EXPECT_TRUE(std::holds_alternative<PrintSettings>(settings));
    // ReadDiagram joins the settings with the window's graph and plan and reports failure as a
    // QString. The same pattern as above makes a refusal end the test through std::get.
    std::variant<Printout, QString> read = ReadDiagram(std::get<PrintSettings>(settings), main.graph(), main.plan());
    EXPECT_TRUE(std::holds_alternative<Printout>(read));
    return std::get<Printout>(read);
}

// Each unusable box must be refused before anything is printed. The refusal names the box in the
// message, points at that box, and keeps the dialog open with the focus in it.
TEST_F(ReadPrintoutTest, UnusableBoxesAreNamedAndNothingIsPrinted)
{
    // box picks the line edit to spoil, text is what is typed into it, and named is the label the
    // message must quote.
    struct Case {
        std::function<QLineEdit*(SkriverDialog&)> box;
        QString text;
        QString named;
    };
    // The texts cover something that is no number, an empty box, a negative, zero, a value far too
    // large, a word in a thickness box and a thickness far too large. The last two apply to line
    // thickness boxes rather than page distances.
    const std::vector<Case> cases{
        {[](SkriverDialog& d) { return d.Cmfratopp; }, "abc", "«Fra toppen»"},
        {[](SkriverDialog& d) { return d.Cmfravenstre; }, "", "«Fra venstre»"},
        {[](SkriverDialog& d) { return d.Cmdiahoeyde; }, "-3", "«Diagramhøyde»"},
        {[](SkriverDialog& d) { return d.Cmdiabredde; }, "0", "«Diagrambredde»"},
        {[](SkriverDialog& d) { return d.Cmdiabredde; }, "1E300", "«Diagrambredde»"},
        {[](SkriverDialog& d) { return d.XakseTykk; }, "tykk", "«1. akse»"},
        {[](SkriverDialog& d) { return d.hxTykk; }, "99999", "«h(x)»"},
    };
    SkriverDialog& d = OpenDialog();
    // Slots 0 and 1 get expressions so that a refusal cannot come from an empty graph.
    main.graph().Edit([](GraphContent& c) {
        c.functions[0].FavX = QStringLiteral("x");
        c.functions[1].FavX = QStringLiteral("x^2");
    });
    for (const Case& c : cases) {
        // Messages are cleared each round, so the count of one below belongs to this case alone.
        messages.clear();
        // The dialog is shown at the start of every round so that the visibility and focus checks
        // begin from an open dialog.
        d.show();
        QLineEdit* box = c.box(d);
        // The box's text is restored after the round, so each later case has only its own spoiled
        // box.
        const QString kept = box->text();
        box->setText(c.text);
        const std::variant<PrintSettings, PrintFault> read = d.PageSettings();
        ASSERT_TRUE(std::holds_alternative<PrintFault>(read)) << c.named.toStdString();
        // The fault carries the offending QLineEdit, so the dialog can move the focus there.
        EXPECT_EQ(std::get<PrintFault>(read).box, box) << c.named.toStdString();
        // The button path is the one a user takes: it must produce exactly one message and nothing
        // else.
        d.SkrivUtKnappen->click();
        ASSERT_EQ(messages.size(), 1) << c.named.toStdString();
        EXPECT_TRUE(messages[0].contains(c.named)) << messages[0].toStdString();
        EXPECT_TRUE(d.isVisible()) << "the print dialog stays open";
        EXPECT_EQ(d.focusWidget(), box) << c.named.toStdString();
        box->setText(kept);
    }
    // No file question was ever asked, so no case got as far as printing.
    EXPECT_EQ(questions, 0);
}

// A slot's range is printed as the graph draws it: "Hele aksen" over the whole x range, a typed range
// cut to the window, an end that is no number at the window's edge; a range beyond the window's edge
// prints nothing beside the diagram.
TEST_F(ReadPrintoutTest, TheCurvesArePrintedOverTheirRangesAsDrawnWithThePlansSamplers)
{
    // wholeAxis goes into AlleX. A printed value of nullopt means the slot must not appear in the
    // printout at all.
    struct Case {
        bool wholeAxis;
        QString from, to;
        std::optional<std::pair<double, double>> printed;
    };
    // The window's x range is -3.5 to 16.3, as the whole-axis case shows. -100..100 is cut to that
    // range, and a 'from' of "a" becomes -3.5. An empty 'to' becomes 16.3, and 2..1 keeps its
    // reversed order. The ranges 20..30, -30..-20 and 30..20 lie wholly outside the window, so
    // they give no curve.
    const Case cases[] = {
        {true, "1", "2", std::pair(-3.5, 16.3)},
        {false, "1", "2", std::pair(1.0, 2.0)},
        {false, "2", "1", std::pair(2.0, 1.0)},
        {false, "-100", "100", std::pair(-3.5, 16.3)},
        {false, "a", "5", std::pair(-3.5, 5.0)},
        {false, "-1", "", std::pair(-1.0, 16.3)},
        {false, "20", "30", std::nullopt},
        {false, "-30", "-20", std::nullopt},
        {false, "30", "20", std::nullopt},
    };
    SkriverDialog& d = OpenDialog();
    for (const Case& c : cases) {
        // Only slot 1 is rewritten each round, and all four of its fields are set, so nothing
        // carries over between cases.
        main.graph().Edit([&c](GraphContent& content) {
            FunctionSlot& g = content.functions[1];
            g.FavX = QStringLiteral("x^2");
            g.AlleX = c.wholeAxis;
            g.FXfra = c.from;
            g.FXtil = c.to;
        });
        const Printout printout = PrintoutOf(d, main);
        // The range text labels every failure with the case that made it.
        const std::string which = (c.from + " " + c.to).toStdString();
        ASSERT_EQ(printout.curves[1].has_value(), c.printed.has_value()) << which;
        if (!c.printed)
            continue;
        EXPECT_DOUBLE_EQ(printout.curves[1]->from, c.printed->first) << which;
        EXPECT_DOUBLE_EQ(printout.curves[1]->to, c.printed->second) << which;
        ASSERT_TRUE(main.plan().curves[1].has_value());
        // The printout must hold the very sampler object of the screen's plan, not a second
        // compilation of the expression.
        EXPECT_EQ(printout.curves[1]->sampler, main.plan().curves[1]->sampler) << "compiled once, for the screen";
        // Only slot 1 has a curve here, so slots 0 and 2 must stay empty.
        EXPECT_FALSE(printout.curves[0].has_value());
        EXPECT_FALSE(printout.curves[2].has_value());
    }
    // A range beyond the window is silently left out, not reported.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ReadPrintoutTest, ADiagramThatRunsOffThePaperIsRefusedAndTheDialogStaysOpen)
{
    // The PDF page: A4 with its drawing area 0,6 cm in from every edge (19,8 x 28,5 cm).
    struct Case {
        // left, top, width and height are typed in centimetres with a decimal comma. heading is
        // the diagram title, and an empty one moves nothing.
        bool landscape;
        const char *left, *top, *width, *height, *heading;
        const char* says;  // empty: it fits
    };
    // Distances count from the paper's edge, so 2,5 cm lies 1,9 cm inside the drawing area. In
    // portrait, 1,9 + 19,8 = 21,7 > 19,8, and 0,6 + 19,8 ends exactly on the edge. In landscape
    // the area is 28,5 wide and 19,8 high. A top of 0,6 with a height of 19,8 fits only without a
    // heading.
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
        // PageSettings checks the fit on paper as well as the boxes.
        const std::variant<PrintSettings, PrintFault> read = d.PageSettings();
        const QString says = QString::fromUtf8(c.says);
        const std::string which = std::string(c.left) + " " + c.top + " " + c.width + " " + c.height;
        // DiagramSettings reads the same boxes without the fit check, so it succeeds even where
        // PageSettings refuses.
        EXPECT_TRUE(std::holds_alternative<PrintSettings>(d.DiagramSettings())) << "every box holds a number";
        if (says.isEmpty()) {
            EXPECT_TRUE(std::holds_alternative<PrintSettings>(read)) << which;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<PrintFault>(read)) << which;
        const PrintFault& fault = std::get<PrintFault>(read);
        EXPECT_TRUE(fault.text.contains(says)) << fault.text.toStdString();
        // The refusal quotes «Liggende» exactly when portrait is chosen; in landscape it never
        // does.
        EXPECT_EQ(fault.text.contains(QStringLiteral("«Liggende»")), !c.landscape);
        // A width fault sends the focus to the width box and a height fault to the height box,
        // never to the left or top box.
        QLineEdit* toCorrect = says.contains(QStringLiteral("bredden")) ? d.Cmdiabredde : d.Cmdiahoeyde;
        EXPECT_EQ(fault.box, toCorrect) << which;
        d.SkrivUtKnappen->click();
        EXPECT_EQ(messages.size(), 1) << which;
        EXPECT_TRUE(d.isVisible()) << which;
        EXPECT_EQ(d.focusWidget(), toCorrect) << which;
    }
    EXPECT_EQ(questions, 0) << "nothing is printed";
}

// GraphFault returns an empty string for a printable graph and otherwise a message naming the axis
// at fault.
TEST_F(ReadPrintoutTest, AGraphThatCannotBePrintedIsRefused)
{
    struct Case {
        std::function<void(GraphState&)> change;
        QString says;
    };
    // The faults are an x range of no length, a y range running backwards, a zero unit, a negative
    // unit, and a unit so small (1e-9) that it is refused too.
    const std::vector<Case> cases{
        {[](GraphState& g) { g.Xmaks = g.Xmin; }, "x-aksen må gå"},
        {[](GraphState& g) { g.Ymaks = g.Ymin - 1; }, "y-aksen må gå"},
        {[](GraphState& g) { g.Xenh = 0; }, "enheten på x-aksen"},
        {[](GraphState& g) { g.Yenh = -1; }, "enheten på y-aksen"},
        {[](GraphState& g) { g.Xenh = 1e-9; }, "enheten på x-aksen"},
    };
    for (const Case& c : cases) {
        // With both units at 1 the fresh state passes, so each case's fault comes from its one
        // change alone.
        GraphState g;
        g.Xenh = 1;
        g.Yenh = 1;
        EXPECT_TRUE(GraphFault(g).isEmpty());
        c.change(g);
        EXPECT_TRUE(GraphFault(g).contains(c.says)) << GraphFault(g).toStdString();
    }
}

// The printout samples a curve at the count the screen draws it with, whatever the text typed.
TEST_F(ReadPrintoutTest, UnusableSampleCountsFollowTheScreensRule)
{
    // Counts below 2, non-numbers and the empty text all give 50. Counts above 100000 are held at
    // 100000. A decimal comma is read and the value is rounded, not cut, so "2,6" gives 3. Both 2
    // and 100000 themselves are kept.
    const std::vector<std::pair<QString, int>> cases{{"abc", 50}, {"", 50}, {"1", 50}, {"0", 50}, {"-7", 50},
                                                     {"1E9", 100000}, {"2", 2},   {"2,6", 3}, {"200", 200},
                                                     {"100000", 100000}};
    SkriverDialog& d = OpenDialog();
    for (const auto& [typed, count] : cases) {
        // The lambda holds a reference, which is valid because Edit runs while the loop variable
        // still lives.
        const QString& text = typed;
        main.graph().Edit([&text](GraphContent& c) {
            c.functions[0].FavX = QStringLiteral("x");
            c.functions[0].AntPlott = text;
        });
        const Printout printout = PrintoutOf(d, main);
        ASSERT_TRUE(printout.curves[0].has_value()) << text.toStdString();
        EXPECT_EQ(printout.curves[0]->samples, count) << text.toStdString();
    }
}

// Farger is unchecked in a new dialog. Every line and text must then print black, while a point
// keeps its own colour.
TEST_F(ReadPrintoutTest, WithoutFargerEverythingIsBlackButThePoints)
{
    SkriverDialog& d = OpenDialog();
    main.graph().Edit([](GraphContent& c) {
        c.functions[0].FavX = QStringLiteral("x^2");
        // Point 3 is red with size 20, and f(x) is the only curve typed.
        c.points[3] = {QStringLiteral("1,5"), QStringLiteral("2"), Colours::Red, 20};
    });
    const Printout printout = PrintoutOf(d, main);
    ASSERT_TRUE(printout.curves[0].has_value());
    EXPECT_FALSE(printout.curves[1].has_value());

    // The surface logs operations in twips after ResetScaleToTwips, and the page is an A4
    // landscape sheet of 16838 × 11906 twips.
    RecordingSurface page(QSize(1123, 794));
    page.ResetScaleToTwips();
    TegnUtskrift(page, QSizeF(16838, 11906), printout);
    int circles = 0;
    // Boxes are skipped because they are the white bands, not ink. Every other operation must be
    // black.
    for (const SurfaceOp& op : page.ops) {
        if (op.kind == SurfaceOp::Kind::Circle) {
            ++circles;
            // The circle's fill keeps the point's own red.
            EXPECT_EQ(op.fill, std::optional<Colour>(Colours::Red));
        } else if (op.kind != SurfaceOp::Kind::Box) {
            EXPECT_EQ(op.colour, Colours::Black) << op.text.toStdString();
        }
    }
    // Exactly one disc is drawn, for the one point set.
    EXPECT_EQ(circles, 1);
}

}  // namespace
