// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language in use: the one chosen under "Språk" and remembered in the settings, or the
// system's when none has been chosen. Changing it takes effect at once, in every open window.

#include "language/Language.h"

// The remembered choice, or the system's language when there is none.
Language ChosenLanguage();

// Remembers the choice for the next start and puts the language in use.
void ChooseLanguage(Language language);

// Puts the language in use: the program's texts, Qt's dialogs, and every caption already shown.
void UseLanguage(Language language);

// The language last put in use; Bokmål before any.
Language LanguageInUse();
