// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/TavikWindow.h"
#include "files/GraphFiles.h"
#include "files/Recovery.h"
#include "files/UnsavedChanges.h"
#include "language/LanguageChoice.h"
#include "platform/Fonts.h"
#include "platform/MemoryReuse.h"
#include "widgets/FirstFrame.h"
#include "widgets/MessageBox.h"
#include "platform/Settings.h"

#include <QApplication>

#include <utility>

int main(int argc, char** argv)
{
    ReuseFreedMemory();
    ChoosePlatformFor(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavik"));
    QApplication::setApplicationName(QStringLiteral("Tavik"));
    QApplication::setApplicationVersion(QStringLiteral(TAVIK_VERSION));
    // The desktop entry the windows belong to, so that a desktop shows them with its icon and name.
    QApplication::setDesktopFileName(QStringLiteral("no.tavik.Tavik"));
    SubstituteFonts();
    UseLanguage(ChosenLanguage());
    const auto request = RunCommandLine(QApplication::arguments());
    if (const int* status = std::get_if<int>(&request))
        return *status;
    // A settings file that cannot be written is told once, over the window in front.
    ShowSettingsFaultsBy([told = false](const QString& message) mutable {
        if (!std::exchange(told, true))
            ShowMessage(QApplication::activeWindow(), message);
    });
    TavikWindow window;
    // Reading the icon's images takes a tenth of the start: the window shows first.
    AfterFirstFrame(window, [] { QApplication::setWindowIcon(TavikIcon()); });
    // Watched after the icon's watch, it sees the first paint before it (the last watch installed is
    // asked first), so that a measured start ends at the frame, before the icon.
    EndAtFirstFrameIfAsked(window);
    window.showMaximized();
    const RecoveryKeeper recovery(window.graph(), RecoveryFolder());
    OfferLeftWork(window, RecoveryFolder());
    // A graph file named on the command line, as a file manager passes it, is opened at once.
    const QString graphFile = std::get<OpenWindow>(request).graphFile;
    if (!graphFile.isEmpty() && MayDiscardChanges(window))
        OpenGraphFile(window.graph(), graphFile, &window);
    return QApplication::exec();
}
