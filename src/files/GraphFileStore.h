// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Graph files on disk: the name rule of saving, and whole files read without blocking and written
// so that a failure never leaves half a file behind. Relative names refer to the current directory.

#include <QByteArray>
#include <QString>

// The name typed in the save dialog with ".tvk" added, unless the typed name, blanks around it
// ignored, already ends in exactly ".tvk" (upper and lower case differ).
QString SaveFileName(const QString& typed);

// The name as it will be shown in a message: the whole path.
QString ShownFileName(const QString& name);

// The file's bytes, at most one more than a graph file may have. Raises GraphFileFault.
QByteArray ReadGraphFileBytes(const QString& name);

// Writes the file whole or not at all: an old file of that name stays as it was when writing
// fails. Raises GraphFileFault with the reason.
void WriteGraphFileBytes(const QString& name, const QByteArray& bytes);
