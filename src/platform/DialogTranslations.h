// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own dialogs (the file chooser of the printout, the buttons of its questions) in the
// program's language. Qt ships Nynorsk (qtbase_nn, in qt6-translations-l10n) but no Bokmål, so
// the program carries its own Bokmål texts for them; English is Qt's own language.

class QString;
class QTranslator;

// Loads the texts of Qt's dialogs for the language code ("nb", "nn", "en") into translator;
// false when they could not be found (Qt then speaks English).
bool LoadQtDialogTexts(QTranslator& translator, const QString& language);
