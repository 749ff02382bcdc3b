// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportChoices.h"

#include "export/PictureFile.h"
#include "platform/QtText.h"

#include <QSettings>

namespace {

const QString FormatKey = QStringLiteral("eksport/format");
const QString WidthKey = QStringLiteral("eksport/bredde");
const QString HeightKey = QStringLiteral("eksport/hoyde");
const QString DotsKey = QStringLiteral("eksport/dpi");
const QString ColoursKey = QStringLiteral("eksport/farger");
const QString FileKey = QStringLiteral("eksport/fil");

// A number kept as the program writes it; a missing or spoilt one gives the fallback.
double KeptNumber(const QSettings& settings, const QString& key, double fallback)
{
    const QString text = settings.value(key).toString();
    return IsLocaleNumber(text) ? ToNumberLocale(text) : fallback;
}

}  // namespace

QString ExtensionOf(PaperFormat format)
{
    switch (format) {
    case PaperFormat::Svg:
        return QStringLiteral("svg");
    case PaperFormat::Pdf:
        return QStringLiteral("pdf");
    case PaperFormat::Png:
        break;
    }
    return QStringLiteral("png");
}

ExportChoices LastExportChoices(const PrintSettings& print)
{
    const QSettings settings;
    ExportChoices choices;
    choices.picture = PrintDialogChoice(print);
    choices.format = FormatOfFile(QStringLiteral("bilde.") + settings.value(FormatKey).toString())
                         .value_or(PaperFormat::Png);
    choices.picture.widthCm = KeptNumber(settings, WidthKey, choices.picture.widthCm);
    choices.picture.heightCm = KeptNumber(settings, HeightKey, choices.picture.heightCm);
    choices.picture.dotsPerInch =
        static_cast<int>(KeptNumber(settings, DotsKey, choices.picture.dotsPerInch));
    choices.picture.colours = settings.value(ColoursKey, choices.picture.colours).toBool();
    choices.fileName = settings.value(FileKey).toString();
    return choices;
}

void KeepExportChoices(const ExportChoices& choices)
{
    QSettings settings;
    settings.setValue(FormatKey, ExtensionOf(choices.format));
    settings.setValue(WidthKey, QLocaleText(choices.picture.widthCm));
    settings.setValue(HeightKey, QLocaleText(choices.picture.heightCm));
    settings.setValue(DotsKey, QLocaleText(choices.picture.dotsPerInch));
    settings.setValue(ColoursKey, choices.picture.colours);
    settings.setValue(FileKey, choices.fileName);
}
