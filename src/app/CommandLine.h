// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: a graph file to open in the window, or work done without one.

#include <QString>
#include <QStringList>

#include <variant>

// Work without a window needs no display: this chooses Qt's offscreen platform for it, unless a
// platform is set already, and keeps Qt's own notices off standard error. Call before the
// application object exists.
void ChoosePlatformFor(int argc, char** argv);

// The window is to be shown, with the graph file to open in it (empty: none).
struct OpenWindow {
    QString graphFile;
};

// Reads the arguments (the program's name first). Work that needs no window is done here, with
// its messages on standard output and standard error, and gives the exit status; otherwise the
// window is asked for.
std::variant<int, OpenWindow> RunCommandLine(const QStringList& arguments);
