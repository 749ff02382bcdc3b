// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportChoices.h"

#include "export/PictureFile.h"
#include "platform/QtText.h"
#include "platform/Settings.h"

namespace {

// Keys of the stored settings. The values are stored as text, with numbers in the locale's form,
// so reading parses them back with the same locale functions.
const QString FormatKey = QStringLiteral("eksport/format");
const QString WidthKey = QStringLiteral("eksport/bredde");
const QString HeightKey = QStringLiteral("eksport/hoyde");
const QString DotsKey = QStringLiteral("eksport/dpi");
const QString ColoursKey = QStringLiteral("eksport/farger");
const QString FileKey = QStringLiteral("eksport/fil");

// A number kept as the program writes it; a missing or spoilt one, or one the choice cannot
// take, gives the fallback.
double KeptNumber(const QVariantMap& settings, const QString& key, double fallback, bool (*usable)(double))
{
    // An absent key gives an empty string here, which is no locale number, so the fallback is
    // used.
    const QString text = settings.value(key).toString();
    if (!IsLocaleNumber(text))
        return fallback;
    const double number = ToNumberLocale(text);
    return usable(number) ? number : fallback;
}

bool KeptSwitch(const QVariantMap& settings, const QString& key, bool fallback)
{
    const QString text = settings.value(key).toString();
    // Only the exact text "true" or "false" overrides the fallback. For example, with fallback
    // true the text "yes" gives true, and with fallback false it gives false.
    return text == QStringLiteral("true") || (fallback && text != QStringLiteral("false"));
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
        // Png breaks out to the shared return below, which also covers any value outside the
        // listed enumerators.
        break;
    }
    return QStringLiteral("png");
}

ExportChoices LastExportChoices()
{
    const QVariantMap settings = KeptSettings();
    ExportChoices choices;
    // The stored extension is tested by giving FormatOfFile a made-up file name that ends in it,
    // so an unknown or missing extension falls back to PNG.
    choices.format = FormatOfFile(QStringLiteral("bilde.") + settings.value(FormatKey).toString())
                         .value_or(PaperFormat::Png);
    choices.picture.widthCm = KeptNumber(settings, WidthKey, choices.picture.widthCm, IsPictureSize);
    choices.picture.heightCm = KeptNumber(settings, HeightKey, choices.picture.heightCm, IsPictureSize);
    // The resolution goes through double so it can use the shared reader, and is truncated back to
    // int.
    choices.picture.dotsPerInch =
        static_cast<int>(KeptNumber(settings, DotsKey, choices.picture.dotsPerInch, IsPictureResolution));
    choices.picture.colours = KeptSwitch(settings, ColoursKey, choices.picture.colours);
    choices.fileName = settings.value(FileKey).toString();
    return choices;
}

void KeepExportChoices(const ExportChoices& choices)
{
    KeepSettings({{FormatKey, ExtensionOf(choices.format)},
                  {WidthKey, QLocaleText(choices.picture.widthCm)},
                  {HeightKey, QLocaleText(choices.picture.heightCm)},
                  {DotsKey, QLocaleText(choices.picture.dotsPerInch)},
                  {ColoursKey, choices.picture.colours ? QStringLiteral("true") : QStringLiteral("false")},
                  {FileKey, choices.fileName}});
}
