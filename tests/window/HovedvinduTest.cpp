// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTesting.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/XYInput.h"
#include "graph/Repair.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The fixture holds one window and gives helpers to find tick labels by object name, map graph
// coordinates to device points, test pixels of the window's retained image, and count redraws.
class HovedvinduTest : public testing::Test {
protected:
    // Captions reads the labels numbered 1 to count in order. For example, Captions("XTall", 3)
    // reads XTall1, XTall2 and XTall3.
    QStringList Captions(const QString& axis, int count)
    {
        QStringList captions;
        for (int n = 1; n <= count; ++n)
            captions << TickLabel(axis, n).text();
        return captions;
    }
    // The object name is the axis prefix followed by the number, so ("XTall", 5) finds "XTall5".
    QLabel& TickLabel(const QString& axis, int n) { return Named<QLabel>(window, axis + QString::number(n)); }

    // True when a pixel within one pixel of the device point is nearer the colour than the
    // background is: antialiased lines spread over neighbouring pixels.
    bool LineNear(QPointF device, Colour colour)
    {
        const QImage& image = window.image();
        // The image is in physical pixels and device points are logical, so each coordinate is
        // multiplied by the ratio.
        const qreal ratio = image.devicePixelRatio();
        const QColor want = ToQColor(colour);
        const QColor background = ToQColor(Colours::GraphBackground);
        // Distance is the sum of the absolute red, green and blue differences; alpha is ignored.
        auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        // The 3×3 block around the point allows for rounding and for antialiasing one pixel to
        // either side.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // The cast truncates the scaled coordinate. For the positive points used here that
                // is the floor.
                const QColor got = image.pixelColor(static_cast<int>(device.x() * ratio) + dx,
                                                    static_cast<int>(device.y() * ratio) + dy);
                // A pixel matches when it is within half the background's distance of the wanted
                // colour. If the background is 300 away from the line's colour, a pixel must be
                // under 150 away.
                if (distance(got, want) < distance(background, want) / 2)
                    return true;
            }
        return false;
    }

    // ToDevice takes y in surface units, which is the mathematical y negated. So Device(7.5, -5)
    // lies on the grid line y = 5, and Device(0, -5.5) lies on the y axis between two ticks.
    QPointF Device(double x, double y) { return window.surface().ToDevice(x, y); }

    // Counts the redraws from now on in `redraws`.
    void CountRedraws()
    {
        // The step is added now, so redraws that happened before this call are not counted.
        window.AddRedrawStep([this](Surface&, const Plan&) { ++redraws; });
    }

    ShownWindow window;
    // Each test starts with zero redraws, before CountRedraws hooks the counter in.
    int redraws = 0;
};

}  // namespace

TEST_F(HovedvinduTest, StartsWithTheStartGraphRangesUnitsAndTitle)
{
    EXPECT_EQ(window.windowTitle(), "Tavik versjon 0.97 (m/forbedret utskriftsrutine for fargeskriver)");
    EXPECT_EQ(window.graph().Content(), Repaired(StartContent()));
    ExpectStartView(window.graph().State());
    // Every entry of the state's r array starts at 23.
    for (std::int16_t r : window.graph().State().r)
        EXPECT_EQ(r, 23);
    // The 20 x ticks run from -3 to 16 and the 14 y ticks from 10 down to -3, as the next test
    // reads them.
    EXPECT_EQ(window.plan().ticks.x.size(), 20u);
    EXPECT_EQ(window.plan().ticks.y.size(), 14u);
    EXPECT_TRUE(window.graph().FileName().isEmpty());
}

TEST_F(HovedvinduTest, TickLabelsCarryTheirCaptionsWithZeroHidden)
{
    // The x labels are numbered left to right. The y labels are numbered top to bottom, so YTall1
    // holds "10".
    EXPECT_EQ(Captions("XTall", 20).join(' '), "-3 -2 -1 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    EXPECT_EQ(Captions("YTall", 14).join(' '), "10 9 8 7 6 5 4 3 2 1 0 -1 -2 -3");
    // XTall4 and YTall11 both read "0", and both are hidden at the origin.
    EXPECT_FALSE(TickLabel("XTall", 4).isVisible());
    EXPECT_FALSE(TickLabel("YTall", 11).isVisible());
    EXPECT_TRUE(TickLabel("XTall", 5).isVisible());
    // Labels past the last tick and label 0 exist but stay hidden; label 0 is the template whose
    // width places the y labels.
    EXPECT_FALSE(TickLabel("XTall", 21).isVisible());
    EXPECT_FALSE(TickLabel("XTall", 0).isVisible());
    EXPECT_EQ(TickLabel("XTall", 5).font().family(), "Arial");
    EXPECT_TRUE(TickLabel("XTall", 5).autoFillBackground());
    // "1" is centred under its tick, half a label height below the x axis.
    const QLabel& one = TickLabel("XTall", 5);
    // The label's top sits half its own height below the tick. The 1.5 px tolerance allows for
    // whole-pixel placement.
    const QPointF tick = Device(1, 0);
    EXPECT_NEAR(one.geometry().center().x(), tick.x(), 1.5);
    EXPECT_NEAR(one.y(), tick.y() + one.height() / 2.0, 1.5);
    // "10" ends a quarter of the template's width left of the y axis.
    const QLabel& ten = TickLabel("YTall", 1);
    // The right edge of "10" equals the y axis's x less a quarter of YTall0's width.
    EXPECT_NEAR(ten.x() + ten.width(), Device(0, 0).x() - TickLabel("YTall", 0).width() / 4.0, 1.5);
}

TEST_F(HovedvinduTest, RetainedImageShowsAxesAndGridLines)
{
    EXPECT_TRUE(LineNear(Device(0, -5.5), Colours::AxisLines));   // y axis between the ticks
    EXPECT_TRUE(LineNear(Device(7.5, 0), Colours::AxisLines));    // x axis
    EXPECT_TRUE(LineNear(Device(7, -5.5), Colours::GridLines));   // vertical grid line
    EXPECT_TRUE(LineNear(Device(7.5, -5), Colours::GridLines));   // horizontal grid line
    // The point (7.5, -5.5) lies between the grid lines x = 7 and 8 and between y = 5 and 6, so no
    // pixel within one pixel of it may have the grid colour.
    EXPECT_FALSE(LineNear(Device(7.5, -5.5), Colours::GridLines)); // middle of a cell
}

TEST_F(HovedvinduTest, WithoutVerticalGridLinesTheYAxisStays)
{
    // With vst set to 0, the vertical grid lines are gone. processEvents lets the redraw run,
    // which waits for the event loop, as the coalescing test below shows.
    window.graph().Edit([](GraphContent& content) { content.state.vst = 0; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(LineNear(Device(7, -5.5), Colours::GridLines));
    EXPECT_TRUE(LineNear(Device(0, -5.5), Colours::AxisLines));
    EXPECT_TRUE(LineNear(Device(7.5, -5), Colours::GridLines));
}

TEST_F(HovedvinduTest, YLabelsMoveInsideWhenTheYAxisIsLeftOfTheView)
{
    window.graph().Edit([](GraphContent& content) {
        // Moving Xmin to 2.3 puts x = 0 left of the view. The first x tick becomes 3, and the y
        // labels move to half a template width inside the left edge.
        content.state.Xmin = 2.3;
        content.state.Xmaks = 9;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(TickLabel("XTall", 1).text(), "3");
    const double halfTemplate = TickLabel("YTall", 0).width() / 2.0;
    EXPECT_NEAR(TickLabel("YTall", 1).x(), Device(2.3, 0).x() + halfTemplate, 1.5);
}

TEST_F(HovedvinduTest, ResizingRedrawsTheSameRangesOverTheNewArea)
{
    // After the resize, ScaleLeft stays -3.5 and x = 16.3 maps to the graph view's right edge, so
    // the same range is stretched over the new width.
    window.resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.surface().ScaleLeft, -3.5);
    EXPECT_NEAR(Device(16.3, 0).x(), window.graphView()->width(), 1e-9);
    EXPECT_TRUE(LineNear(Device(0, -5.5), Colours::AxisLines));
}

// The dialogs are made when first opened, and the same dialog is shown again after it was closed.
TEST_F(HovedvinduTest, PointLabelsStartHiddenAndDialogsAreMadeWhenFirstOpened)
{
    // The ten point labels P0 to P9 exist from the start, hidden and empty.
    for (int i = 0; i < 10; ++i) {
        const QLabel& label = Named<QLabel>(window, QStringLiteral("P%1").arg(i));
        EXPECT_FALSE(label.isVisible()) << i;
        EXPECT_EQ(label.text(), "") << i;
    }
    // No dialog exists until a menu item asks for one.
    EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
    MenuItem(window, "Funkjson").trigger();
    FInput& functions = Only<FInput>(window);
    EXPECT_TRUE(functions.isVisible());
    functions.close();
    MenuItem(window, "Funkjson").trigger();
    // Comparing addresses shows that reopening reuses the closed FInput instead of making a second
    // one.
    EXPECT_EQ(&Only<FInput>(window), &functions);
    EXPECT_TRUE(functions.isVisible());
    // Opening "Funkjson" makes only its own dialog; the axis and point dialogs still do not exist.
    EXPECT_TRUE(window.findChildren<AkseInput*>().isEmpty());
    EXPECT_TRUE(window.findChildren<XYInput*>().isEmpty());
}

TEST_F(HovedvinduTest, MenuBarHasItsCaptionsShortcutsAndCheckMarks)
{
    struct Item {
        const char* caption;
        const char* shortcut;
        bool checked;
    };
    // An empty shortcut string means the item has no key. Only "Rask zoom (av/på)" starts checked.
    const Item items[] = {
        {"Åpne", "Ctrl+O", false},        {"Lagre", "Ctrl+S", false},
        {"Skriv ut", "Ctrl+P", false},    {"Avslutt", "", false},
        {"Aksene", "Ctrl+A", false},      {"Tilbakestill alt", "", false},
        {"Rask zoom (av/på)", "Ctrl+Z", true},
        {"Etiketter (av/på)", "Ctrl+E", false},
        {"Oppgave (av/på)", "", false},   {"Puss ut", "", false},
        {"Funkjson", "Ctrl+F", false},    {"Punkter", "", false},
        {"Lommeregner'n", "Ctrl+L", false},
    };
    for (const Item& item : items) {
        const QAction& action = MenuItem(window, QString::fromUtf8(item.caption));
        // toString gives the portable text, such as "Ctrl+O", that the table lists.
        EXPECT_EQ(action.shortcut().toString(), item.shortcut) << item.caption;
        EXPECT_EQ(action.isChecked(), item.checked) << item.caption;
    }
    // Command returns the very action that the menu holds, not a copy.
    EXPECT_EQ(&MenuItem(window, "Åpne"), window.Command(MenuCommand::Aapne));
    EXPECT_EQ(&MenuItem(window, "Oppgave (av/på)"), window.Command(MenuCommand::Oppgave));
}

TEST_F(HovedvinduTest, TheCheckMarksFollowTheDocument)
{
    QAction& labels = MenuItem(window, "Etiketter (av/på)");
    QAction& zoom = MenuItem(window, "Rask zoom (av/på)");
    QAction& exercise = MenuItem(window, "Oppgave (av/på)");
    struct Case {
        const char* change;
        std::function<GraphContent(GraphContent)> changed;
        bool labels, zoom, exercise;
    };
    // The cases run in order, each from the content the previous one left. The reset keeps
    // Etiketter and RZoom as the first case set them and clears only Oppgave, so the third case
    // can turn both back.
    const Case cases[] = {
        {"all switched",
         [](GraphContent c) {
             c.Etiketter = true;
             c.RZoom = false;
             c.exercise.Oppgave = true;
             return c;
         },
         true, false, true},
        // as a file opened or a reset would
        {"reset", [](GraphContent c) { return ResetContent(c); }, true, false, false},
        {"switched back",
         [](GraphContent c) {
             c.Etiketter = false;
             c.RZoom = true;
             return c;
         },
         false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Change replaces the whole content at once. The check marks must follow that replacement
        // without any menu item being triggered.
        window.graph().Change(c.changed(window.graph().Content()));
        EXPECT_EQ(labels.isChecked(), c.labels);
        EXPECT_EQ(zoom.isChecked(), c.zoom);
        EXPECT_EQ(exercise.isChecked(), c.exercise);
    }

    // The last case left RZoom on, so triggering the item turns QuickZoom off, and the check mark
    // goes with it.
    zoom.trigger();
    EXPECT_FALSE(window.graph().QuickZoom());
    EXPECT_FALSE(zoom.isChecked());
}

TEST_F(HovedvinduTest, MenuItemsShowTheirDialogsWithTheDocumentsValuesWithoutBlocking)
{
    // Each dialog is opened after the edit, so it must read the document's values, not values of
    // its own.
    window.graph().Edit([](GraphContent& content) {
        content.functions[2].FavX = QStringLiteral("x^2");
        content.points[1].YPunkt = QStringLiteral("4");
        content.axes.EnhetY = QStringLiteral("2");
    });
    MenuItem(window, "Aksene").trigger();
    MenuItem(window, "Funkjson").trigger();
    MenuItem(window, "Punkter").trigger();
    AkseInput& axes = Only<AkseInput>(window);
    FInput& functions = Only<FInput>(window);
    XYInput& points = Only<XYInput>(window);
    for (const QDialog* dialog : {static_cast<QDialog*>(&axes), static_cast<QDialog*>(&functions),
                                  static_cast<QDialog*>(&points)}) {
        EXPECT_TRUE(dialog->isVisible()) << dialog->windowTitle().toStdString();
        // None is modal, so all three stay open together with the window.
        EXPECT_FALSE(dialog->isModal()) << dialog->windowTitle().toStdString();
    }
    EXPECT_EQ(axes.EnhetY->text(), "2");
    EXPECT_EQ(functions.FavX[2]->text(), "x^2");
    // Slot 2's colour was not edited, so Blue is the value that the document held for it.
    EXPECT_EQ(functions.Strek[2]->FillColor(), Colours::Blue);
    EXPECT_EQ(points.YPunkt[1]->text(), "4");
}

TEST_F(HovedvinduTest, LeavingAnAxisRangeFieldRedrawsAtOnce)
{
    MenuItem(window, "Aksene").trigger();
    AkseInput& axes = Only<AkseInput>(window);
    axes.MiniX->setText(QStringLiteral("5"));
    // A FocusOut event sent straight to MiniX stands in for tabbing out of the field.
    // processEvents then runs the redraw it asks for.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(axes.MiniX, &left);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.surface().ScaleLeft, 5);
    EXPECT_EQ(TickLabel("XTall", 1).text(), "5");
}

// Two edits, an explicit request and a resize, all in one turn, must yield a single redraw that
// uses the last Xmin and draws curve 0.
TEST_F(HovedvinduTest, RedrawsAskedForInOneTurnAreDrawnOnceWithTheLatestDocument)
{
    CountRedraws();
    window.graph().Edit([](GraphContent& content) { content.state.Xmin = 0; });
    window.graph().Edit([](GraphContent& content) { content.functions[0].FavX = QStringLiteral("x"); });
    window.RequestRedraw(Hva::alt);
    window.resize(850, 650);
    // Nothing has run the event loop yet, so no redraw has happened.
    EXPECT_EQ(redraws, 0) << "nothing is drawn before the turn ends";
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(window.surface().ScaleLeft, 0);
    EXPECT_TRUE(window.plan().curves[0]);
    // A second turn finds nothing queued and does not draw again.
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1);
}

// A window being laid out is resized more than once before its first frame: its graph is drawn once,
// when the window is exposed, at the size it is shown in.
TEST(HovedvinduShowing, DrawsOnceWhenExposedAtTheSizeItIsShownIn)
{
    // A plain Hovedvindu is used, so that every draw from its first showing onwards is recorded,
    // each with the device size it drew at.
    Hovedvindu window;
    std::vector<QSizeF> drawn;
    window.AddRedrawStep([&drawn](Surface& surface, const Plan&) { drawn.push_back(surface.DeviceSize()); });
    window.setWindowState(Qt::WindowNoState);
    window.resize(700, 500);
    window.show();
    // A zero-delay timer resizes the window once the loop has run, the way a layout that resizes
    // again before the first frame would.
    QTimer::singleShot(0, &window, [&window] { window.resize(900, 700); });
    // The loop runs until the window is exposed at width 900, or for at most 100 turns. One more
    // turn then lets the pending draw happen.
    for (int turn = 0; turn < 100 && !(window.windowHandle()->isExposed() && window.width() == 900); ++turn)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(drawn.size(), 1U);
    // The single draw used the final size of the graph view, not the 700 × 500 size it had first.
    EXPECT_EQ(drawn.front(), QSizeF(window.graphView()->size()));
}

// Asking for plan() while a redraw is pending draws it at once, so the counter is 1 before the
// loop runs. The queued request is then already satisfied.
TEST_F(HovedvinduTest, ThePlanAskedForDrawsARedrawStillToCome)
{
    CountRedraws();
    window.graph().Edit([](GraphContent& content) { content.state.Xmaks = 30; });
    EXPECT_EQ(window.plan().view.Xmaks, 30);
    EXPECT_EQ(redraws, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1) << "the redraw asked for is done";
}

TEST_F(HovedvinduTest, TypingTheExercisesAnswerRedrawsNothing)
{
    CountRedraws();
    // The exercise's ToPunkter text does not change the picture, so no redraw is made. A point's
    // YPunkt does change it.
    window.graph().Edit([](GraphContent& content) { content.exercise.ToPunkter = QStringLiteral("2*x"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 0);
    window.graph().Edit([](GraphContent& content) { content.points[0].YPunkt = QStringLiteral("1"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1);
}
