// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageChoice.h"

#include "language/Retranslation.h"
#include "platform/DialogTranslations.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

const QString SettingsKey = QStringLiteral("language");

// Owns the translators that are installed now. Each one stays alive for as long as it is held
// here.
struct Translators {
    Language language = Language::Bokmaal;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qtDialogs;
};

Translators& InUse()
{
    // Created on first use and kept until the program ends.
    static Translators translators;
    return translators;
}

// A translator installed in the application, or none when nothing could be loaded.
std::unique_ptr<QTranslator> Installed(std::unique_ptr<QTranslator> translator, bool loaded)
{
    // A translator that did not load, or that the application refused, is destroyed when this
    // returns, and the caller keeps null in its place.
    if (!loaded || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

}  // namespace

Language ChosenLanguage()
{
    const QString code = Setting(SettingsKey).toString();
    // An empty setting means nothing has been chosen, so the system decides. A stored code that is
    // unknown gives Bokmål.
    return code.isEmpty() ? SystemLanguage() : LanguageOfLocale(code);
}

void ChooseLanguage(Language language)
{
    // Stored before it is used, so the choice is remembered for the next start.
    KeepSettings({{SettingsKey, LanguageCode(language)}});
    UseLanguage(language);
}

void UseLanguage(Language language)
{
    Translators& translators = InUse();
    // The old translators are destroyed before the new ones are loaded.
    translators.program.reset();
    translators.qtDialogs.reset();
    const QString code = LanguageCode(language);
    // Bokmål is the language the texts are written in; it needs no translator of its own.
    auto program = std::make_unique<QTranslator>();
    // For Bokmål the load is skipped altogether, so the program translator stays null.
    const bool programLoaded = language != Language::Bokmaal
                               && program->load(QStringLiteral(":/i18n/tavik_") + code + QStringLiteral(".qm"));
    translators.program = Installed(std::move(program), programLoaded);
    auto qtDialogs = std::make_unique<QTranslator>();
    // Qt's dialog texts are loaded for every language, Bokmål included.
    const bool qtDialogsLoaded = LoadQtDialogTexts(*qtDialogs, code);
    translators.qtDialogs = Installed(std::move(qtDialogs), qtDialogsLoaded);
    translators.language = language;
    // Runs last, once both translators and the language are in place, so every caption reads the
    // new language.
    RetranslateCaptions();
}

Language LanguageInUse()
{
    return InUse().language;
}
