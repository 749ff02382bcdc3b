// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMeasure.h"
#include "export/Picture.h"
#include "export/PictureFile.h"
#include "expr/CurveSampler.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "print/SkriverDialog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <cmath>
#include <memory>

namespace {

constexpr double CmPerInch = 2.54;
constexpr double CmPerPoint = CmPerInch / 72.0;

// A diagram in black with ticks instead of grid lines, so that the two axes are its longest
// lines: the x axis runs the box's width at y = 0, the y axis its height at x = 0.
Printout BlackDiagram(double widthCm, double heightCm)
{
    Printout p;
    p.curves[0] = PrintCurve{-2, 2, 20, std::make_shared<const CurveSampler>("x^2/10", true)};
    p.settings.widthCm = widthCm;
    p.settings.heightCm = heightCm;
    p.settings.xAxis = p.settings.yAxis = {6, Colours::Black};
    p.settings.horizontal = p.settings.vertical = {2, Colours::Black};
    p.graph.Xmin = -2;
    p.graph.Xmaks = 8;
    p.graph.Ymin = -3;
    p.graph.Ymaks = 7;
    p.graph.Xenh = p.graph.Yenh = 1;
    p.graph.hst = p.graph.vst = 0;
    return p;
}

// The picture as pixels at the resolution, and its canvas as the file states it, in cm.
struct Rendered {
    QImage image;
    QSizeF canvasCm;
};

Rendered Render(PaperFormat format, const QByteArray& file, int dpi)
{
    if (format == PaperFormat::Png) {
        const QImage image = QImage::fromData(file, "PNG");
        const double dotsPerCm = image.dotsPerMeterX() / 100.0;
        return {image, QSizeF(image.width() / dotsPerCm, image.height() / dotsPerCm)};
    }
    if (format == PaperFormat::Svg) {
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")).match(QString::fromUtf8(file));
        return {RenderSvg(file, dpi), QSizeF(size.captured(1).toDouble() / 10, size.captured(2).toDouble() / 10)};
    }
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("bilde.pdf"));
    QFile pdf(name);
    pdf.open(QIODevice::WriteOnly);
    pdf.write(file);
    pdf.close();
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                             .match(QString::fromLatin1(file));
    return {RenderPdf(name, dpi), QSizeF(size.captured(1).toDouble() * CmPerPoint, size.captured(2).toDouble() * CmPerPoint)};
}

TEST(Picture, TheBoxIsItsSizeInCentimetresOnACanvasJustAroundItInEveryFormat)
{
    struct Case {
        PaperFormat format;
        const char* name;
    };
    for (const Case c : {Case{PaperFormat::Png, "PNG"}, Case{PaperFormat::Svg, "SVG"}, Case{PaperFormat::Pdf, "PDF"}})
        for (const QSizeF box : {QSizeF(19.8, 14.0), QSizeF(8.0, 5.5)})
            for (const int dpi : {96, 200}) {
                SCOPED_TRACE(testing::Message() << c.name << " " << box.width() << " x " << box.height() << " cm, "
                                                << dpi << " dpi");
                const Printout p = BlackDiagram(box.width(), box.height());
                const Rendered r = Render(c.format, DrawPicture(c.format, p, dpi), dpi);
                ASSERT_FALSE(r.image.isNull());
                // Above and below the box at least what the printed page shows of it (100 twips
                // above, 50 below), and room for the half labels at the top and bottom ends of the
                // y axis; a whole number of points.
                const PictureLayout layout = PictureLayoutOf(p);
                const double heightPoints = std::round(layout.canvasCm.height() / CmPerPoint);
                EXPECT_NEAR(layout.canvasCm.height(), heightPoints * CmPerPoint, 1e-9);
                EXPECT_GE(layout.boxCornerCm.y(), 100.0 / 567.0);
                EXPECT_GE(layout.canvasCm.height() - layout.boxCornerCm.y() - box.height(), 50.0 / 567.0);
                EXPECT_LT(layout.canvasCm.height(), box.height() + 1.0);
                // A PNG is whole pixels, up to one more than the canvas.
                const double slack = c.format == PaperFormat::Png ? CmPerInch / dpi : 0.002;
                EXPECT_NEAR(r.canvasCm.height(), layout.canvasCm.height(), slack);
                // To the sides only half of the end labels "-2" and "8" and the axis's arrowhead.
                EXPECT_GT(r.canvasCm.width(), box.width() + 0.1);
                EXPECT_LT(r.canvasCm.width(), box.width() + 1.0);

                const double pixelsPerCm = dpi / CmPerInch;
                // An axis 6/600 inch wide is drawn with its ends widened by half of that.
                const double lineWidth = std::max(1.0, std::round(6.0 * dpi / 600.0));
                const PixelRun xAxis = LongestLine(r.image, Qt::Horizontal, IsDark);
                const PixelRun yAxis = LongestLine(r.image, Qt::Vertical, IsDark);
                EXPECT_NEAR(xAxis.length, box.width() * pixelsPerCm + lineWidth, 2.0);
                EXPECT_NEAR(yAxis.length, box.height() * pixelsPerCm + lineWidth, 2.0);
                // The y axis stands a fifth of the way across, from the box's top.
                const double left = layout.boxCornerCm.x();
                EXPECT_NEAR(yAxis.start, layout.boxCornerCm.y() * pixelsPerCm - lineWidth / 2, 2.0);
                EXPECT_NEAR(xAxis.start, left * pixelsPerCm - lineWidth / 2, 2.0);
            }
}

TEST(Picture, PngStoresItsResolutionAndSvgIsLinesAndTextInMillimetres)
{
    const Printout p = BlackDiagram(8.0, 5.5);
    for (const int dpi : {72, 300}) {
        const QImage png = QImage::fromData(DrawPicture(PaperFormat::Png, p, dpi), "PNG");
        // Whole dots per metre, as PNG keeps them: 300 dpi is 11811,02 per metre.
        EXPECT_EQ(png.dotsPerMeterX(), std::lround(dpi / 0.0254)) << dpi;
        EXPECT_EQ(png.dotsPerMeterY(), std::lround(dpi / 0.0254)) << dpi;
    }
    const QString svg = QString::fromUtf8(DrawPicture(PaperFormat::Svg, p, 300));
    EXPECT_TRUE(svg.contains(QRegularExpression(QStringLiteral("<polyline[^>]*points=\"[^\"]+ [^\"]+\""))))
        << svg.left(400).toStdString();
    EXPECT_TRUE(svg.contains(QRegularExpression(QStringLiteral("<text[^>]*>\\s*8</text>"))));
    EXPECT_FALSE(svg.contains(QStringLiteral("<image")));
    const QSizeF canvas = PictureLayoutOf(p).canvasCm * 10;
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1mm\" height=\"%2mm\"")
                                 .arg(canvas.width(), 0, 'f', 3)
                                 .arg(canvas.height(), 0, 'f', 3)))
        << svg.left(200).toStdString();
}

// A picture draws each curve from the samples of the plan's sampler, asking it for each sample in every
// format. Over x from -2 to 8 the steps between the samples are whole binary fractions, so that stepping
// from one sample to the next reaches every one of them.
TEST(Picture, EachCurveIsEvaluatedAtEachSample)
{
    const std::array<const char*, 3> counts{"41", "81", "161"};
    Graph graph;
    graph.Edit([&counts](GraphContent& c) {
        GraphState view = c.state;
        view.Xmin = -2;
        view.Xmaks = 8;
        c = WithView(c, view);
        const std::array<const char*, 3> expressions{"x", "x^2", "sin(x)"};
        for (std::size_t k = 0; k < 3; ++k) {
            c.functions[k].FavX = QString::fromUtf8(expressions[k]);
            c.functions[k].AntPlott = QString::fromUtf8(counts[k]);
        }
    });
    Plan plan = Resolve(graph.Content());
    std::array<std::set<double>, 3> asked{};
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(plan.curves[k].has_value());
        plan.curves[k]->sampler = std::make_shared<const CurveSampler>([&asked, k](double x) {
            asked[k].insert(x);
            return std::optional<double>(x / 2);
        });
    }
    const PictureSource source{graph, plan, DefaultPrintSettings(graph)};
    const PictureChoice choice{8, 5.5, 96, true};
    for (const PaperFormat format : {PaperFormat::Png, PaperFormat::Svg, PaperFormat::Pdf}) {
        for (std::set<double>& xs : asked)
            xs.clear();
        const std::variant<QByteArray, QString> picture = MakePicture(source, format, choice);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(picture)) << std::get<QString>(picture).toStdString();
        for (std::size_t k = 0; k < 3; ++k) {
            const int samples = QString::fromUtf8(counts[k]).toInt();
            for (int i = 0; i < samples; ++i)
                EXPECT_TRUE(asked[k].contains(-2 + 10.0 * i / (samples - 1))) << k << ": sample " << i;
        }
    }
}

}  // namespace
