// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exit statuses of the program's work on the command line, the same for every command.

#include <QString>

namespace ExitStatus {
inline constexpr int Done = 0;
// A file that cannot be read or written, or a graph whose work cannot be done in full.
inline constexpr int FileFault = 1;
// Something wrong on the command line itself: an unknown, repeated or misplaced option, a missing
// or extra argument, a value out of range.
inline constexpr int UsageFault = 2;
}  // namespace ExitStatus

// Writes the message as a line on standard error and gives the status to exit with.
int Refuse(const QString& message, int status);
