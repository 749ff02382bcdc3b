// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built program as a user would from a terminal without a display: no DISPLAY and no
// Qt platform chosen in its environment.

#include <QString>
#include <QStringList>

struct TavikRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program run with the arguments; a wrapper (such as AsUnprivilegedUser()) runs it through
// that command.
TavikRun RunTavik(const QStringList& arguments, const QStringList& wrapper = {});
