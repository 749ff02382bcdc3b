// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ReadPicture.h"

#include "drawing/PictureMarks.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "print/ReadPrintout.h"
#include "print/SkriverDialog.h"
#include "window/GraphWindow.h"

#include <QWidget>

#include <algorithm>

namespace {

PictureLabels LabelsOf(const PictureSource& source, const Printout& printout)
{
    PictureLabels labels;
    // Only the points the printout includes (printout.points[i] set) get a caption; the rest stay
    // empty.
    for (std::size_t i = 0; i < labels.points.size(); ++i)
        if (printout.points[i])
            labels.points[i] = PointCaption(source.graph.Point(static_cast<int>(i)));
    labels.formulas = source.plan.labels;
    // The text size follows the picture's box, which ReadPicture has already set.
    labels.typeScale = PictureTypeScale(printout.settings.widthCm, printout.settings.heightCm);
    labels.marks = source.marks;
    return labels;
}

void UseColours(PrintSettings& settings, const PrintedColours& colours)
{
    // Both axes share one colour and both grid directions share another; curve k takes
    // colours.curves[k].
    settings.xAxis.colour = settings.yAxis.colour = colours.axes;
    settings.horizontal.colour = settings.vertical.colour = colours.grid;
    for (std::size_t k = 0; k < settings.curves.size(); ++k)
        settings.curves[k].colour = colours.curves[k];
}

}  // namespace

std::variant<PictureSource, QString> WindowPicture(GraphWindow& window)
{
    // Without a print dialog among the window's children, the graph's default print settings are
    // used.
    const SkriverDialog* dialog = window.widget()->findChild<SkriverDialog*>();
    std::vector<PictureMark> marks = PictureMarks::Of(*window.widget()).Now();
    if (!dialog)
        return PictureSource{window.graph(), window.plan(), DefaultPrintSettings(window.graph()), std::move(marks)};
    // A box in the dialog that holds no usable value ends the export with the dialog's message.
    std::variant<PrintSettings, PrintFault> settings = dialog->DiagramSettings();
    if (const auto* fault = std::get_if<PrintFault>(&settings))
        return fault->text;
    return PictureSource{window.graph(), window.plan(), std::get<PrintSettings>(settings), std::move(marks)};
}

std::variant<Printout, QString> ReadPicture(const PictureSource& source, const PictureChoice& choice)
{
    std::variant<Printout, QString> read = ReadDiagram(source.print, source.graph, source.plan);
    if (const auto* fault = std::get_if<QString>(&read))
        return *fault;
    Printout printout = std::get<Printout>(std::move(read));
    // The picture's size replaces the width and height the print settings gave.
    printout.settings.widthCm = choice.widthCm;
    printout.settings.heightCm = choice.heightCm;
    UseColours(printout.settings, PrintedColoursOf(choice.colours, source.graph));
    // The labels are set last, because LabelsOf reads the printout's points and the size set
    // above.
    printout.labels = LabelsOf(source, printout);
    return printout;
}

double PictureTypeScale(double widthCm, double heightCm)
{
    const PrintSettings page;
    // This is the smaller of the two ratios to the default page box, capped at 1. A box half the
    // page's width and three quarters of its height gives 0.5.
    return std::min({1.0, widthCm / page.widthCm, heightCm / page.heightCm});
}
