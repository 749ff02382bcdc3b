// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Language.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The language a locale name names, when it is one of the program's.
std::optional<Language> NamedLanguage(const QString& locale)
{
    // Keeps what stands before the first "_", "." or "@": "nn_NO.UTF-8" gives "nn" and
    // "en_GB@euro" gives "en". The comparison is case-sensitive, so "NN" names nothing.
    const QString code = locale.section(QRegularExpression(QStringLiteral("[_.@]")), 0, 0).trimmed();
    if (code == QStringLiteral("nn"))
        return Language::Nynorsk;
    if (code == QStringLiteral("en"))
        return Language::English;
    // The older code "no" is read as Bokmål as well.
    if (code == QStringLiteral("nb") || code == QStringLiteral("no"))
        return Language::Bokmaal;
    return std::nullopt;
}

}  // namespace

QString LanguageCode(Language language)
{
    switch (language) {
    case Language::Nynorsk:
        return QStringLiteral("nn");
    case Language::English:
        return QStringLiteral("en");
    case Language::Bokmaal:
        break;
    }
    // Bokmål leaves the switch and reaches this return, as does any other value.
    return QStringLiteral("nb");
}

Language LanguageOfLocale(const QString& locale)
{
    return NamedLanguage(locale).value_or(Language::Bokmaal);
}

Language LanguageOfEnvironment(const QString& language, const QString& lcAll, const QString& lcMessages,
                               const QString& lang)
{
    // Entries that name none of the three are passed over, so "de:nn" gives Nynorsk.
    for (const QString& entry : language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const auto named = NamedLanguage(entry))
            return *named;
    // Only the first non-empty variable decides. With LC_ALL "de_DE" and LANG "nn" the result is
    // Bokmål, because LC_ALL is read first.
    for (const QString& locale : {lcAll, lcMessages, lang})
        if (!locale.isEmpty())
            return LanguageOfLocale(locale);
    return Language::Bokmaal;
}

Language SystemLanguage()
{
    return LanguageOfEnvironment(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                 qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}
