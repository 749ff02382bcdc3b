// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program shows fits each of the screens pupils have: 1366 × 768 at 100 %,
// 1920 × 1080 at 150 % and 2560 × 1440 at 200 %. The test program runs on the offscreen platform
// given those three screens (ThreeScreens.json); like a desktop, each screen's scaling comes from
// its dots per inch, so Qt lays the windows out in logical pixels and draws them at 1, 1,5 and 2
// device pixels to the pixel.
#include "DialogLayoutCheck.h"
#include "ProgramDialogs.h"

#include "app/TavikWindow.h"
#include "print/PrintJob.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct ScreenCase {
    const char* name;  // as ThreeScreens.json names it
    QSize available;   // in logical pixels
    double scale;
};

const ScreenCase Screens[] = {
    {"1366x768 at 100 %", {1366, 768}, 1.0},
    {"1920x1080 at 150 %", {1280, 720}, 1.5},
    {"2560x1440 at 200 %", {1280, 720}, 2.0},
};

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QString::fromUtf8(name))
            return screen;
    return nullptr;
}

// The window shown on the screen, filling its available area as the program's start does.
std::unique_ptr<TavikWindow> WindowOn(QScreen& screen)
{
    auto window = std::make_unique<TavikWindow>();
    window->setScreen(&screen);
    window->setGeometry(screen.availableGeometry());
    window->show();
    QApplication::processEvents();
    return window;
}

void ExpectFits(QWidget& dialog, QScreen& screen, const QString& what)
{
    SCOPED_TRACE(what.toStdString());
    EXPECT_EQ(dialog.screen(), &screen);
    EXPECT_TRUE(screen.availableGeometry().contains(dialog.frameGeometry()))
        << "frame at " << testing::PrintToString(dialog.frameGeometry()) << " on a screen of "
        << testing::PrintToString(screen.availableGeometry());
    for (const QString& fault : ClippedControls(dialog))
        ADD_FAILURE() << fault.toStdString();
}

}  // namespace

TEST(DialogsFitScreens, EveryDialogLiesOnTheScreenWithNothingClipped)
{
    InterceptMessages([](const QString&, const QString&) {});
    InjectPrinterLookup([] { return QPrinterInfo(); });
    for (const ScreenCase& screenCase : Screens) {
        QScreen* screen = ScreenNamed(screenCase.name);
        ASSERT_NE(screen, nullptr) << screenCase.name << ": run with ThreeScreens.json";
        ASSERT_EQ(screen->availableGeometry().size(), screenCase.available) << screenCase.name;
        ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), screenCase.scale) << screenCase.name;
        for (const DialogOpening& opening : ProgramDialogs) {
            const auto window = WindowOn(*screen);
            QDialog* dialog = OpenDialog(*window, opening);
            const QString what = QStringLiteral("%1 on %2").arg(QString::fromUtf8(opening.item), screen->name());
            ASSERT_NE(dialog, nullptr) << what.toStdString();
            ExpectFits(*dialog, *screen, what);
        }
        const auto window = WindowOn(*screen);
        const auto message = MakeMessageBox(window.get(), QStringLiteral("Skjønner ikke...\nFeil i uttrykket for f(x)."),
                                            QStringLiteral("Tavik"));
        message->show();
        QApplication::processEvents();
        ExpectFits(*message, *screen, QStringLiteral("a message on %1").arg(screen->name()));
    }
    InjectPrinterLookup({});
    InterceptMessages({});
}
