// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTesting.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class PointsOnTheGraphTest : public testing::Test {
protected:
    // The label for point i is the child named "P" followed by i, so 5 finds "P5"; if the window
    // has no such label, Named throws and the test fails.
    QLabel& P(int i) { return Named<QLabel>(window, QStringLiteral("P%1").arg(i)); }
    QColor PixelAt(double x, double y)
    {
        const QImage& image = window.image();
        // The mathematical y is negated because the surface's y grows downward. The device
        // position is scaled by devicePixelRatio because the image holds physical pixels.
        return image.pixelColor((window.surface().ToDevice(x, -y) * image.devicePixelRatio()).toPoint());
    }

    ShownWindow window;
};

TEST_F(PointsOnTheGraphTest, EachDrawnPointsLabelCarriesItsCoordinatesAndStandsOnIt)
{
    // Gives point 5 the x "2" and the y "1,5", with a comma as the decimal mark, and clears point
    // 6's y. It also turns labels on overall and for every point.
    window.graph().Edit([](GraphContent& content) {
        content.points[5].XPunkt = QStringLiteral("2");
        content.points[5].YPunkt = QStringLiteral("1,5");
        content.points[6].YPunkt.clear();
        content.Etiketter = true;
        for (PointLabelState& label : content.pointLabels)
            label.shown = true;
    });
    // Lets the redraw that the edit asked for run before the labels are read.
    QCoreApplication::processEvents();

    EXPECT_EQ(P(5).text(), "(2 , 1,5)");
    EXPECT_EQ(P(5).pos(), window.surface().ToDevice(2, -1.5).toPoint());
    EXPECT_TRUE(P(5).isVisibleTo(window.graphView()));
    EXPECT_EQ(P(6).text(), "") << "a point without y has no label to show";
}

TEST_F(PointsOnTheGraphTest, TheMarkersAreDrawnOnlyWhenTheRedrawIncludesThePoints)
{
    window.graph().Edit([](GraphContent& content) {
        content.points[4].YPunkt = QStringLiteral("0,5");  // x is "1"
        content.state.r[4] = 60;
    });
    QCoreApplication::processEvents();
    // The marker must first be shown black, so that each redraw below proves whether it draws the
    // marker again.
    ASSERT_EQ(PixelAt(1, 0.5), QColor(Qt::black));
    for (const auto& [hva, drawn] : {std::pair{Hva::aksene, false}, std::pair{Hva::funksjoner, false},
                                     std::pair{Hva::punkter, true}, std::pair{Hva::alt, true}}) {
        window.Oppdater(hva);
        // The Hva is printed as an int so that a failure names the case that broke it.
        EXPECT_EQ(PixelAt(1, 0.5) == QColor(Qt::black), drawn) << static_cast<int>(hva);
    }
}

}  // namespace
