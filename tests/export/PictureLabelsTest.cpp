// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CurveSampler.h"
#include "graph/Plan.h"
#include "platform/RecordingSurface.h"
#include "print/TegnUtskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr double Cm = 567.0;

// x from -2 to 8 and y from -3 to 7, f(x) = x^2 with its formula label.
GraphContent WithAFormula()
{
    GraphContent content = StartContent();
    content.state.Xmin = -2;
    content.state.Xmaks = 8;
    content.state.Ymin = -3;
    content.state.Ymaks = 7;
    content.functions[0].FavX = QStringLiteral("x^2");
    content.Etiketter = true;
    return content;
}

// The graph on a box of 10 x 10 cm, one unit to the centimetre, with a point.
Printout PrintoutWithAPoint(const GraphContent& content)
{
    Printout p;
    p.settings.widthCm = p.settings.heightCm = 10;
    p.settings.curves[0].colour = Colours::Red;
    p.graph = content.state;
    p.curves[0] = PrintCurve{-2, 2, 10, std::make_shared<const CurveSampler>("x^2", true)};
    p.points[3] = PrintPoint{2, 1.5, Colours::Blue};
    return p;
}

std::vector<SurfaceOp> Texts(const RecordingSurface& s, const std::function<bool(const SurfaceOp&)>& matches)
{
    std::vector<SurfaceOp> found;
    for (const SurfaceOp& op : s.OpsOfKind(SurfaceOp::Kind::Text))
        if (matches(op))
            found.push_back(op);
    return found;
}

TEST(PictureLabels, ThePictureLabelsItsPointsAndFormulasAndThePrintedPageDoesNot)
{
    const GraphContent content = WithAFormula();
    Printout p = PrintoutWithAPoint(content);
    const auto isCaption = [](const SurfaceOp& op) { return op.text == QStringLiteral("(2 , 1,5)"); };
    // The formula label is set in Times New Roman, upright or italic, in the curve's colour.
    const auto isFormula = [](const SurfaceOp& op) {
        return op.font.name == QStringLiteral("Times New Roman") && op.colour == Colours::Red;
    };

    RecordingSurface page(QSize(1123, 794));
    page.ResetScaleToTwips();
    TegnUtskrift(page, QSizeF(16838, 11906), p);
    EXPECT_TRUE(Texts(page, isCaption).empty());
    EXPECT_TRUE(Texts(page, isFormula).empty());

    p.labels = PictureLabels{};
    p.labels->points[3] = QStringLiteral("(2 , 1,5)");
    p.labels->formulas = Resolve(content).labels;
    RecordingSurface picture(QSize(1123, 794));
    picture.ResetScaleToTwips();
    const QPointF corner(Cm, 2 * Cm);
    TegnDiagram(picture, corner, p);
    const std::vector<SurfaceOp> captions = Texts(picture, isCaption);
    ASSERT_EQ(captions.size(), 1u);
    // (2, 1,5) is 4 cm right of the box's left edge and 5,5 cm below its top (y = 7).
    EXPECT_NEAR(captions[0].x1, corner.x() + 4 * Cm, 1e-6);
    EXPECT_NEAR(captions[0].y1, corner.y() + 5.5 * Cm, 1e-6);
    const std::vector<SurfaceOp> formula = Texts(picture, isFormula);
    ASSERT_FALSE(formula.empty());
    // The label is laid out in graph coordinates where the screen's plan puts it: from 65 % of the x
    // range (x = 4,5), its top 97 % of the y range above Ymin (y = 6,7, surface y -6,7).
    const auto [left, right] = std::minmax_element(formula.begin(), formula.end(),
                                                   [](const SurfaceOp& a, const SurfaceOp& b) { return a.x1 < b.x1; });
    EXPECT_NEAR(left->x1, 4.5, 0.05);
    EXPECT_LT(right->x1, 8.0);
    EXPECT_NEAR(left->y1, -6.7, 0.3);
    // The surface keeps its twips afterwards.
    EXPECT_EQ(picture.ScaleLeft, 0.0);
    EXPECT_EQ(picture.ScaleWidth, page.ScaleWidth);
}

// A feature's marks are drawn in graph coordinates within the window, after the points; the printed
// page has none.
TEST(PictureLabels, FeaturesMarksAreDrawnInGraphCoordinates)
{
    Printout p = PrintoutWithAPoint(WithAFormula());
    std::vector<CurveWindow> windows;
    p.labels = PictureLabels{};
    p.labels->marks.push_back([&windows](Surface& s, const CurveWindow& window) {
        windows.push_back(window);
        s.Circle(1, -2, s.UserWidthOfScreenPixels(5), Colours::Green);
    });
    RecordingSurface picture(QSize(1123, 794));
    picture.ResetScaleToTwips();
    TegnDiagram(picture, QPointF(Cm, 2 * Cm), p);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].Xmin, -2);
    EXPECT_EQ(windows[0].Ymaks, 7);
    const std::vector<SurfaceOp> circles = picture.OpsOfKind(SurfaceOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);  // the point, then the mark
    EXPECT_EQ(circles[1].x1, 1);
    EXPECT_EQ(circles[1].y1, -2);
    // Five screen pixels are 75 twips, a bit over 1/8 of a unit of 567 twips.
    EXPECT_NEAR(circles[1].r, 75.0 / Cm, 1e-9);
}

}  // namespace
