// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages of the user interface and how the system's settings choose among them.

#include <QString>

enum class Language { Bokmaal, Nynorsk, English };

// The code of the language as in file names and settings: "nb", "nn", "en".
QString LanguageCode(Language language);

// The language of a language code or locale name ("nn", "nn_NO.UTF-8", "en_GB@euro", "no");
// Bokmål for anything that is neither Nynorsk nor English.
Language LanguageOfLocale(const QString& locale);

// The language the system asks for: the first of the entries of LANGUAGE (a list separated by
// ':') that names one of the three, else the first set of LC_ALL, LC_MESSAGES and LANG; Bokmål
// when none of them names Nynorsk or English.
Language LanguageOfEnvironment(const QString& language, const QString& lcAll, const QString& lcMessages,
                               const QString& lang);

// LanguageOfEnvironment of the process's own environment.
Language SystemLanguage();
