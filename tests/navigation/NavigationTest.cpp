// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItem.h"
#include "navigation/ConnectNavigation.h"
#include "navigation/ViewFitting.h"
#include "widgets/MessageBox.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

#include <utility>
#include <vector>

namespace {

// The graph window at 900 × 700 with the view's menu items connected.
class NavigationTest : public testing::Test {
protected:
    // Messages are captured before the menu items are connected, and the window is shown and
    // exposed so the graph view has a real size for ScaleRatio.
    NavigationTest()
    {
        // Only the message text is kept; the second string is ignored.
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        ConnectNavigation(main);
        main.setWindowState(Qt::WindowNoState);
        main.resize(900, 700);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        QCoreApplication::processEvents();
    }
    // Clears the hook so no later message reaches the destroyed fixture's list.
    ~NavigationTest() override { InterceptMessages({}); }

    // Finds a menu item by its caption in the Innstillinger menu.
    QAction* Item(const QString& caption) { return MenuItem(Menu(main, QStringLiteral("Innstillinger")), caption); }
    const GraphState& View() { return main.graph().State(); }

    // Every point slot in the content is overwritten. Slots past the given list are blanked so one
    // case's points do not carry into the next, and given points beyond the slots are dropped.
    void SetPoints(const std::vector<std::pair<QString, QString>>& points)
    {
        main.graph().Edit([&points](GraphContent& c) {
            for (std::size_t i = 0; i < c.points.size(); ++i) {
                c.points[i].XPunkt = i < points.size() ? points[i].first : QString();
                c.points[i].YPunkt = i < points.size() ? points[i].second : QString();
            }
        });
    }
    void SetFunction(int k, const QString& expression)
    {
        // at() throws for a k outside the function list instead of writing past it.
        main.graph().Edit([k, &expression](GraphContent& c) { c.functions.at(static_cast<std::size_t>(k)).FavX = expression; });
    }
    // "Tilpass visningen", waited for until the view changes (or a message says why it cannot).
    void Fit()
    {
        const GraphState before = View();
        Item(QStringLiteral("Tilpass visningen"))->trigger();
        // Waits up to 10 s, because the view or a message may arrive only after later event
        // processing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return View() != before || !messages.isEmpty(); }, 10000));
        QCoreApplication::processEvents();
    }
    void ExpectRanges(double xmin, double xmaks, double ymin, double ymaks)
    {
        EXPECT_NEAR(View().Xmin, xmin, 1e-9);
        EXPECT_NEAR(View().Xmaks, xmaks, 1e-9);
        EXPECT_NEAR(View().Ymin, ymin, 1e-9);
        EXPECT_NEAR(View().Ymaks, ymaks, 1e-9);
    }
    // Pixels per unit on x over those on y.
    double ScaleRatio()
    {
        const GraphView& graph = *main.graphView();
        // Ratio 1 means a unit on x takes as many pixels as a unit on y. It uses the graph view's
        // own size, not the window's.
        return (graph.width() / (View().Xmaks - View().Xmin)) / (graph.height() / (View().Ymaks - View().Ymin));
    }

    Hovedvindu main;
    QStringList messages;
};

}  // namespace

TEST_F(NavigationTest, TheItemsComeAfterTheOthersOfInnstillinger)
{
    const QList<QAction*> items = Menu(main, QStringLiteral("Innstillinger"))->actions();
    ASSERT_GE(items.size(), 2);
    // The two items must be the last ones, in this order, and the equal-scale item must be
    // checkable.
    EXPECT_EQ(items[items.size() - 2]->text(), QStringLiteral("Tilpass visningen"));
    EXPECT_EQ(items.back()->text(), QStringLiteral("Lik skala på aksene"));
    EXPECT_TRUE(items.back()->isCheckable());
}

// The ranges as worked out in the view's own tests: a tenth of margin, then whole units.
TEST_F(NavigationTest, TilpassVisningenShowsPointsCurvesOrBothAndAngreTakesItBack)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> points;
        QString f;
        double xmin, xmaks, ymin, ymaks;
    };
    // Worked through for the points: x 2…40 spans 38, a tenth of margin gives −1.8…43.8, and whole
    // units of 5 give −5…45. y 3…95 spans 92, giving −6.2…104.2, which rounds to −10…110 in units
    // of 10.
    const Case cases[] = {
        {"points", {{"2", "3"}, {"40", "95"}, {"17", "20"}}, "", -5, 45, -10, 110},
        {"zeros and bottom of x^2-4", {}, "x^2-4", -2.5, 2.5, -4.5, 0.5},
        // No special point between -3,5 and 16,3: the values there, 96,5 to 116,3.
        {"a curve without special points", {}, "x+100", -6, 20, 92.5, 120},
        // x -2 … 40 to -6,2 … 44,2 (unit 5), y -4 … 95 to -13,9 … 104,9 (unit 10).
        {"both", {{"2", "3"}, {"40", "95"}, {"17", "20"}}, "x^2-4", -10, 45, -20, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty list blanks all points, and an empty f clears function 0, so each case sees
        // only its own data.
        SetPoints(c.points);
        SetFunction(0, c.f);
        // Lets the edits settle before the view is recorded for the undo check.
        QCoreApplication::processEvents();
        const GraphState before = View();
        Fit();
        ExpectRanges(c.xmin, c.xmaks, c.ymin, c.ymaks);
        // The fit must be one undoable step named after the item, and undoing it restores exactly
        // the view from before.
        EXPECT_EQ(main.graph().History().undoText(), QStringLiteral("Tilpass visningen"));
        main.graph().History().undo();
        EXPECT_EQ(View(), before);
    }
    // No case may produce the nothing-to-fit message.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NavigationTest, TilpassVisningenWithNothingDrawnSaysSoAndKeepsTheView)
{
    // The fixture starts with nothing drawn, so this Fit ends by message rather than by a view
    // change.
    Fit();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), QStringLiteral("Det er ingen punkter eller kurver å tilpasse visningen til."));
    // The view stays at the default GraphState.
    EXPECT_EQ(View(), GraphState{});
}

TEST_F(NavigationTest, LikSkalaGivesEqualPixelsPerUnitAtEverySizeAndAngreTakesItBack)
{
    QAction* equal = Item(QStringLiteral("Lik skala på aksene"));
    equal->trigger();
    QCoreApplication::processEvents();
    // The setting lives in the content as well as in the view's ranges.
    EXPECT_TRUE(main.graph().Content().equalScale);
    EXPECT_NEAR(ScaleRatio(), 1, 1e-4);
    // The shorter range widened around its centre: all that showed still shows.
    EXPECT_LE(View().Xmin, -3.5);
    EXPECT_GE(View().Xmaks, 16.3);
    EXPECT_LE(View().Ymin, -3.3);
    EXPECT_GE(View().Ymaks, 10.7);
    // Only y is checked for its centre: 3.7 is the midpoint of −3.3 and 10.7, so y is the range
    // that was widened here.
    EXPECT_NEAR((View().Ymin + View().Ymaks) / 2, 3.7, 1e-4);

    main.graph().History().undo();
    QCoreApplication::processEvents();
    EXPECT_FALSE(equal->isChecked());
    // Undo clears the check mark and returns the view to the default.
    EXPECT_EQ(View(), GraphState{});

    main.graph().History().redo();
    EXPECT_TRUE(equal->isChecked());
    // Redo re-enables equal scale. It must then hold through resizes to wide, tall and small
    // shapes.
    for (const QSize size : {QSize(1200, 500), QSize(500, 900), QSize(640, 480)}) {
        main.resize(size);
        QCoreApplication::processEvents();
        EXPECT_NEAR(ScaleRatio(), 1, 1e-4) << size.width();
    }
    // A second trigger turns the setting off again.
    equal->trigger();
    EXPECT_FALSE(main.graph().Content().equalScale);
}
