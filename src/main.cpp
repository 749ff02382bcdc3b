#include "app/AppIcon.h"
#include "app/Hovedvindu.h"
#include "files/GraphFiles.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's own dialogs (the file chooser of the printout) in Norwegian; Qt ships Nynorsk only.
void TranslateQtDialogs(QApplication& app, QTranslator& translator)
{
    if (translator.load(QStringLiteral("qtbase_nn"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavik"));
    QApplication::setWindowIcon(TavikIcon());
    SubstituteFonts();
    QTranslator translator;
    TranslateQtDialogs(app, translator);
    Hovedvindu window;
    window.showMaximized();
    // A graph file named on the command line, as a file manager passes it, is opened at once.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        OpenGraphFile(window, arguments.at(1));
    return QApplication::exec();
}
