// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ReadPicture.h"

#include "dialogs/FInput.h"
#include "dialogs/SkriverDialog.h"
#include "dialogs/XYInput.h"
#include "drawing/Points.h"
#include "platform/QtText.h"
#include "print/ReadPrintout.h"
#include "window/Hovedvindu.h"

#include <QLineEdit>

#include <memory>

namespace {

// The print dialog as the user left it; until it has been opened, one with its defaults.
template <typename Use>
auto WithPrintDialog(Hovedvindu& main, Use use)
{
    if (const SkriverDialog* shown = main.findChild<SkriverDialog*>())
        return use(*shown);
    const auto fresh = std::make_unique<SkriverDialog>(main.fInput(), nullptr);
    return use(*fresh);
}

PictureLabels LabelsOf(Hovedvindu& main, const Printout& printout)
{
    PictureLabels labels;
    for (std::size_t i = 0; i < labels.points.size(); ++i)
        if (printout.points[i])
            labels.points[i] = PointCaption(main.xyInput().Point(static_cast<int>(i)));
    if (main.LabelsShown())
        for (std::size_t k = 0; k < labels.formulas.size(); ++k)
            labels.formulas[k] = main.fInput().FavX[k]->text();
    return labels;
}

void UseColours(PrintSettings& settings, const PrintedColours& colours)
{
    settings.xAxis.colour = settings.yAxis.colour = colours.axes;
    settings.horizontal.colour = settings.vertical.colour = colours.grid;
    for (std::size_t k = 0; k < settings.curves.size(); ++k)
        settings.curves[k].colour = colours.curves[k];
}

}  // namespace

std::variant<Printout, QString> ReadPicture(Hovedvindu& main, const PictureChoice& choice)
{
    std::variant<Printout, PrintFault> read =
        WithPrintDialog(main, [&main](const SkriverDialog& dialog) { return ReadDiagram(dialog, main); });
    if (const auto* fault = std::get_if<PrintFault>(&read))
        return fault->text;
    Printout printout = std::get<Printout>(std::move(read));
    printout.settings.widthCm = choice.widthCm;
    printout.settings.heightCm = choice.heightCm;
    UseColours(printout.settings, PrintedColoursOf(choice.colours, main.fInput()));
    printout.labels = LabelsOf(main, printout);
    return printout;
}

PictureChoice PrintDialogChoice(Hovedvindu& main)
{
    return WithPrintDialog(main, [](const SkriverDialog& dialog) {
        PictureChoice choice;
        if (IsLocaleNumber(dialog.Cmdiabredde->text()) && IsLocaleNumber(dialog.Cmdiahoeyde->text())) {
            choice.widthCm = ToNumberLocale(dialog.Cmdiabredde->text());
            choice.heightCm = ToNumberLocale(dialog.Cmdiahoeyde->text());
        }
        return choice;
    });
}
