#include "platform/DialogTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

bool TranslateQtDialogs(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/qt_dialogs_nb.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
