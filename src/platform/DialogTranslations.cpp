// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogTranslations.h"

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

bool LoadQtDialogTexts(QTranslator& translator, const QString& language)
{
    // Bokmål comes from the program's own resource file; any other code loads Qt's qtbase file
    // from Qt's translation folder, so "nn" loads qtbase_nn.
    if (language == QStringLiteral("nb"))
        return translator.load(QStringLiteral(":/i18n/qt_dialogs_nb.qm"));
    return translator.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
