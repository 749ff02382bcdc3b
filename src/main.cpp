#include "app/Hovedvindu.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavik"));
    SubstituteFonts();
    Hovedvindu window;
    window.showMaximized();
    return QApplication::exec();
}
