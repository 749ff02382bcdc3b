// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTesting.h"

#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MenuCommandsTest : public testing::Test {
protected:
    // Waiting for the window to be exposed gives the surface and the grab the window's laid-out
    // size.
    MenuCommandsTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(&w)); }

    // The graph as the pupil sees it, the labels on it included.
    QImage Picture() { return w.graphView()->grab().toImage(); }
    // PixelAt takes the mathematical y and negates it for ToDevice. It grabs the whole view on
    // every call, labels included.
    QColor PixelAt(double x, double y) { return Picture().pixelColor(w.surface().ToDevice(x, -y).toPoint()); }
    void ZoomByDrag()
    {
        // This is the drag from (2.3, 1.4) to (5.6, 4.2) in mathematical coordinates, which zooms
        // the start view to x 2 to 6.
        const QPoint from = w.surface().ToDevice(2.3, -1.4).toPoint();
        const QPoint to = w.surface().ToDevice(5.6, -4.2).toPoint();
        QTest::mousePress(w.graphView(), Qt::LeftButton, {}, from);
        QTest::mouseMove(w.graphView(), to);
        QTest::mouseRelease(w.graphView(), Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }
    bool AnyPointLabelVisible()
    {
        // isVisibleTo the graph view reports whether each label would show within the view.
        for (int i = 0; i < 10; ++i)
            if (Named<QLabel>(w, QStringLiteral("P%1").arg(i)).isVisibleTo(w.graphView()))
                return true;
        return false;
    }
    void Trigger(const char* caption)
    {
        MenuItem(w, QString::fromUtf8(caption)).trigger();
        // Events are processed so that the deferred redraw and any dialog updates are done before
        // the checks.
        QCoreApplication::processEvents();
    }

    ShownWindow w;
};

TEST_F(MenuCommandsTest, TilbakestillAltGivesTheStartAgainButKeepsSizesChecksAndFontFields)
{
    Graph& graph = w.graph();
    // Each field of the document is moved away from its start value, so that the reset has
    // something to restore or keep in every kind of field.
    graph.Edit([](GraphContent& content) {
        content.functions[1].FavX = QStringLiteral("x^2");
        content.functions[2].AlleX = false;
        content.functions[0].DrawWidth = 3;
        content.functions[1].FillColor = Colours::Orange;
        content.points[2] = {QStringLiteral("7"), QStringLiteral("1"), Colours::Red, 30};
        content.axes.XFontSt = QStringLiteral("14");
        content.axes.Hlinjer = false;
        content.state.r[4] = 50;
        content.state.vst = 0;
        content.state.xaksetall = 16;
        content.Etiketter = true;
        content.pointLabels[2].shown = true;
        content.exercise.Oppgave = true;
        content.exercise.ToPunkter = QStringLiteral("2x+1");
        content.exercise.ToPunkterShown = true;
    });
    ZoomByDrag();
    // The zoom must have taken effect, otherwise the view check after the reset would prove
    // nothing.
    ASSERT_EQ(graph.State().Xmin, 2);
    // An open dialog follows the reset.
    Trigger("Funkjson");
    FInput& functions = Only<FInput>(w);
    ASSERT_EQ(functions.FavX[1]->text(), "x^2");

    Trigger("Tilbakestill alt");

    // The view returns to the start, but r[4], XFontSt and the state of Etiketter stay as they
    // were set. Hlinjer returns to true.
    ExpectStartView(graph.State());
    EXPECT_EQ(graph.State().r[4], 50);
    const AxisFields& axes = graph.Axes();
    // Axis texts are written with a decimal comma.
    EXPECT_EQ(axes.MiniX, "-3,5");
    EXPECT_EQ(axes.MaksiY, "10,7");
    EXPECT_EQ(axes.EnhetX, "1");
    EXPECT_TRUE(axes.Hlinjer);
    EXPECT_EQ(axes.XFontSt, "14");
    EXPECT_EQ(graph.Slot(1).FavX, "");
    EXPECT_TRUE(graph.Slot(2).AlleX);
    // Slot 0's range is rewritten to the start view's -3,5 to 16,3.
    EXPECT_EQ(graph.Slot(0).FXfra, "-3,5");
    EXPECT_EQ(graph.Slot(0).FXtil, "16,3");
    EXPECT_EQ(graph.Slot(0).DrawWidth, 1);
    EXPECT_EQ(graph.Slot(1).FillColor, Colours::Green);
    EXPECT_EQ(graph.Point(2).XPunkt, "-1");
    EXPECT_EQ(graph.Point(2).YPunkt, "");
    EXPECT_EQ(graph.Point(2).FillColor, Colours::Black);
    ExerciseState off;
    // Exercise state is compared with a default-constructed one; RPlace is copied over first
    // because the reset keeps it.
    off.RPlace = graph.Exercise().RPlace;  // where the mark stood stays
    EXPECT_EQ(graph.Exercise(), off);
    EXPECT_TRUE(MenuItem(w, "Rask zoom (av/på)").isChecked());
    EXPECT_TRUE(MenuItem(w, "Etiketter (av/på)").isChecked());
    EXPECT_FALSE(MenuItem(w, "Oppgave (av/på)").isChecked());
    // Etiketter stays checked, yet every point label is hidden.
    EXPECT_FALSE(AnyPointLabelVisible());
    // The FInput that was opened before the reset shows the reset values.
    EXPECT_EQ(functions.FavX[1]->text(), "");
    EXPECT_EQ(functions.Strek[1]->FillColor(), Colours::Green);
}

TEST_F(MenuCommandsTest, EtiketterTwiceReturnsTheSamePicture)
{
    w.graph().Edit([](GraphContent& content) { content.points[4].YPunkt = QStringLiteral("2"); });
    QCoreApplication::processEvents();
    // The picture before the toggles includes the point in slot 4, so the comparison also covers
    // that point's drawing.
    const QImage before = Picture();

    Trigger("Etiketter (av/på)");
    EXPECT_TRUE(w.graph().LabelsOn());
    EXPECT_TRUE(MenuItem(w, "Etiketter (av/på)").isChecked());
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Named<QLabel>(w, QStringLiteral("P%1").arg(i)).isVisibleTo(w.graphView())) << i;

    Trigger("Etiketter (av/på)");
    EXPECT_FALSE(w.graph().LabelsOn());
    EXPECT_FALSE(MenuItem(w, "Etiketter (av/på)").isChecked());
    EXPECT_FALSE(AnyPointLabelVisible());
    // Turning labels on and then off must leave the grab pixel for pixel as it was before.
    EXPECT_EQ(Picture(), before);
}

TEST_F(MenuCommandsTest, PussUtWipesThePointsUntilTheNextFullRedraw)
{
    w.graph().Edit([](GraphContent& content) {
        content.points[4].YPunkt = QStringLiteral("0,5");  // x is "1"
        content.state.r[4] = 60;
        content.Etiketter = true;
        content.pointLabels[4].shown = true;
    });
    QCoreApplication::processEvents();
    // The point at x 1, y 0,5 is drawn black with size 60, and its label is shown.
    ASSERT_EQ(PixelAt(1, 0.5), QColor(Qt::black));
    ASSERT_TRUE(AnyPointLabelVisible());

    Trigger("Puss ut");
    // After "Puss ut" the point is gone from the picture and its label is hidden, but the document
    // still holds it.
    EXPECT_NE(PixelAt(1, 0.5), QColor(Qt::black));
    EXPECT_FALSE(AnyPointLabelVisible());
    EXPECT_EQ(w.graph().Point(4).YPunkt, "0,5");

    // A resize forces a full redraw, which brings the point back.
    w.resize(950, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(PixelAt(1, 0.5), QColor(Qt::black));
}

TEST_F(MenuCommandsTest, LommeregnerWithoutAnyCalculatorSaysSo)
{
    const QByteArray path = qgetenv("PATH");
    // PATH is pointed at a directory that does not exist, so no calculator can be found.
    qputenv("PATH", "/nonexistent");
    QStringList messages;
    // The hook collects each message as "title: text" instead of showing a box.
    InterceptMessages([&](const QString& text, const QString& title) { messages << title + ": " + text; });
    MenuItem(w, "Lommeregner'n").trigger();
    // The hook and PATH are restored before the assertions, so a failure does not carry them into
    // later tests.
    InterceptMessages({});
    qputenv("PATH", path);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Tavik: Fant ingen lommeregner")) << messages[0].toStdString();
}

}  // namespace
