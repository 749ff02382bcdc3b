// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures at the sizes pupils and teachers paste, from 6 x 4 cm to 30 x 20 cm: every text inside the
// canvas, none on another, none under 6 points; curves of many samples as a few compact paths.
#include "PictureMeasure.h"
#include "export/Picture.h"
#include "export/PictureFile.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/RecordingSurface.h"
#include "print/SkriverDialog.h"
#include "print/TegnUtskrift.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double TwipsPerCm = 567.0;

// Three functions with their formula labels and points with captions, some at the box's edges.
void SchoolGraph(Graph& graph, int samples)
{
    graph.Edit([samples](GraphContent& c) {
        const char* expressions[] = {"2*x^2-3*sin(x)", "(x+1)/(x-1)", "exp(÷x^2/2)"};
        for (std::size_t k = 0; k < 3; ++k) {
            c.functions[k].FavX = QString::fromUtf8(expressions[k]);
            c.functions[k].AntPlott = QString::number(samples);
        }
        const char* points[][2] = {{"2", "3"}, {"16", "10"}, {"-3", "-3"}, {"15", "0"}, {"1", "1"}};
        for (std::size_t i = 0; i < std::size(points); ++i) {
            c.points[i].XPunkt = QString::fromUtf8(points[i][0]);
            c.points[i].YPunkt = QString::fromUtf8(points[i][1]);
        }
        c.Etiketter = true;
    });
}

// A text as drawn, on the canvas in twips, with the label it belongs to: the characters of one
// formula label share its colour, every other text is a label of its own.
struct PlacedText {
    QRectF rect;
    double points;
    int label;
    QString text;
};

class PictureLayoutTest : public testing::Test {
protected:
    PictureLayoutTest() { SchoolGraph(graph, 200); }

    // Draws the picture of a box of the size on a recording canvas as its file would be drawn.
    std::vector<PlacedText> Texts(QSizeF boxCm)
    {
        const Plan plan = Resolve(graph.Content());
        const PictureSource source{graph, plan, DefaultPrintSettings(graph)};
        PictureChoice choice;
        choice.widthCm = boxCm.width();
        choice.heightCm = boxCm.height();
        const Printout printout = std::get<Printout>(ReadPicture(source, choice));
        const PictureLayout layout = PictureLayoutOf(printout);
        canvas = QRectF(QPointF(0, 0), layout.canvasCm * TwipsPerCm);
        RecordingSurface surface(QSize(2000, 2000));
        surface.ResetScaleToTwips();
        const QPointF corner = layout.boxCornerCm * TwipsPerCm;
        TegnDiagram(surface, corner, printout);
        // The formula labels are drawn in graph units: x as in the graph, y downwards.
        const GraphState& g = printout.graph;
        const double sx = boxCm.width() * TwipsPerCm / (g.Xmaks - g.Xmin);
        const double sy = boxCm.height() * TwipsPerCm / (g.Ymaks - g.Ymin);
        std::vector<PlacedText> texts;
        int next = 3;
        for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Text)) {
            const int formula = FormulaOf(printout, op);
            const QPointF at = formula < 0 ? QPointF(op.x1, op.y1)
                                           : QPointF(corner.x() + (op.x1 - g.Xmin) * sx, corner.y() + (op.y1 + g.Ymaks) * sy);
            surface.FontName = op.font.name;
            surface.FontSize = op.font.size;
            surface.FontItalic = op.font.italic;
            texts.push_back({QRectF(at, QSizeF(surface.TextWidth(op.text), surface.TextHeight(op.text))), op.font.size,
                             formula < 0 ? next++ : formula, op.text});
        }
        return texts;
    }

    // The slot whose formula label the text belongs to, or -1.
    static int FormulaOf(const Printout& printout, const SurfaceOp& op)
    {
        if (op.font.name != QStringLiteral("Times New Roman"))
            return -1;
        for (std::size_t k = 0; k < 3; ++k)
            if (op.colour == printout.settings.curves[k].colour && op.colour != printout.settings.xAxis.colour)
                return static_cast<int>(k);
        return -1;
    }

    Graph graph;
    QRectF canvas;
};

const QSizeF Sizes[] = {{6, 4}, {12, 8}, {16, 11.3}, {19.8, 14}, {30, 20}};

}  // namespace

TEST_F(PictureLayoutTest, EveryTextIsInsideTheCanvasReadableAndOnNoOther)
{
    for (const QSizeF box : Sizes) {
        SCOPED_TRACE(testing::Message() << box.width() << " x " << box.height() << " cm");
        const std::vector<PlacedText> texts = Texts(box);
        ASSERT_GT(texts.size(), 20u);
        for (const PlacedText& t : texts) {
            EXPECT_GE(t.points, 6.0);
            EXPECT_TRUE(canvas.contains(t.rect)) << t.rect.x() << ", " << t.rect.y() << ", " << t.rect.width() << " x "
                                                 << t.rect.height() << " on " << canvas.width() << " x "
                                                 << canvas.height();
        }
        // Texts may touch, by a twip of rounding, but not stand on one another.
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const bool apart = texts[i].label == texts[j].label
                    || !texts[i].rect.adjusted(1, 1, -1, -1).intersects(texts[j].rect.adjusted(1, 1, -1, -1));
                EXPECT_TRUE(apart) << texts[i].text.toStdString() << " at " << texts[i].rect.x() << ", "
                                   << texts[i].rect.y() << " and " << texts[j].text.toStdString() << " at "
                                   << texts[j].rect.x() << ", " << texts[j].rect.y();
            }
    }
}

TEST_F(PictureLayoutTest, TheTypeFollowsThePictureSizeUpToThePrintSizes)
{
    const auto largest = [this](QSizeF box) {
        double most = 0;
        for (const PlacedText& t : Texts(box))
            most = std::max(most, t.points);
        return most;
    };
    EXPECT_LT(largest({12, 8}), largest({19.8, 14}));
    EXPECT_EQ(largest({19.8, 14}), largest({30, 20}));
}

// With "Fra y" = 0 the x axis is the box's bottom edge; its numbers stand below the box.
TEST_F(PictureLayoutTest, TheXNumbersStandBelowABoxWhoseBottomIsTheXAxis)
{
    graph.Edit([](GraphContent& c) {
        GraphState view = c.state;
        view.Ymin = 0;
        c = WithView(c, view);
    });
    const std::vector<PlacedText> texts = Texts({12, 8});
    const double boxBottom = canvas.height() - 0.05 * TwipsPerCm;  // at the least the rows below the box
    const long below = std::count_if(texts.begin(), texts.end(), [&](const PlacedText& t) {
        return t.rect.top() > canvas.height() - t.rect.height() - 200 && t.rect.top() < boxBottom + 1;
    });
    EXPECT_GE(below, 5);
}

// Three curves at 100 000 samples: one path for each piece of curve, and files of at most 300 KB.
TEST(CompactPicture, ManySamplesGiveOnePathForEachPieceAndASmallFile)
{
    Graph graph;
    SchoolGraph(graph, 100000);
    graph.Edit([](GraphContent& c) { c.Etiketter = false; });
    const Plan plan = Resolve(graph.Content());
    PictureSource source{graph, plan, DefaultPrintSettings(graph)};
    for (PrintLine& curve : source.print.curves)
        curve.width = 8;  // two pixels at 150 dpi, so that a curve shows its own colour
    const PictureChoice choice{19.8, 14, 300, true};
    for (const PaperFormat format : {PaperFormat::Svg, PaperFormat::Pdf}) {
        const auto picture = MakePicture(source, format, choice);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(picture));
        EXPECT_LE(std::get<QByteArray>(picture).size(), 300 * 1024);
    }
    const QByteArray svg = std::get<QByteArray>(MakePicture(source, PaperFormat::Svg, choice));
    // The four arrowhead strokes, then f, g's two branches and h.
    EXPECT_EQ(QString::fromUtf8(svg).count(QRegularExpression(QStringLiteral("<polyline"))), 8);

    // The paths left out no point that shows: the SVG seen at 150 dpi has f's curve where the PNG
    // drawn at 150 dpi from every sample has it, to a pixel.
    const QImage drawn = QImage::fromData(std::get<QByteArray>(MakePicture(source, PaperFormat::Png,
                                                                           PictureChoice{19.8, 14, 150, true})),
                                          "PNG")
                             .convertToFormat(QImage::Format_RGB32);
    const QImage seen = RenderSvg(svg, 150).convertToFormat(QImage::Format_RGB32);
    // Each is whole pixels, up to one more than the canvas.
    ASSERT_LE(std::abs(drawn.width() - seen.width()), 1);
    ASSERT_LE(std::abs(drawn.height() - seen.height()), 1);
    const QRect common = drawn.rect().intersected(seen.rect());
    const Colour f = graph.Content().functions[0].FillColor;
    const auto red = [f](const QImage& image, int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - static_cast<int>(f & 0xFF)) + std::abs(qGreen(p) - static_cast<int>((f >> 8) & 0xFF))
                   + std::abs(qBlue(p) - static_cast<int>((f >> 16) & 0xFF))
            < 90;
    };
    const auto near = [&red](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(x + dx, y + dy) && red(image, x + dx, y + dy))
                    return true;
        return false;
    };
    int curve = 0, astray = 0;
    for (int y = 0; y < common.height(); ++y)
        for (int x = 0; x < common.width(); ++x) {
            if (red(drawn, x, y)) {
                ++curve;
                astray += near(seen, x, y) ? 0 : 1;
            }
            if (red(seen, x, y))
                astray += near(drawn, x, y) ? 0 : 1;
        }
    EXPECT_GT(curve, 1000);
    EXPECT_LT(astray, curve / 100);
}
