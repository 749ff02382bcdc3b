#include "app/AppIcon.h"
#include "app/TavikWindow.h"
#include "files/GraphFiles.h"
#include "platform/DialogTranslations.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavik"));
    QApplication::setWindowIcon(TavikIcon());
    SubstituteFonts();
    TranslateQtDialogs(app);
    TavikWindow window;
    window.showMaximized();
    // A graph file named on the command line, as a file manager passes it, is opened at once.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        OpenGraphFile(window, arguments.at(1));
    return QApplication::exec();
}
