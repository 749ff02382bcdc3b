// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files read without ever blocking: a name that is a device, a FIFO or a socket is refused before
// it is opened, as it could hold the program for ever or never end.

#include <QByteArray>
#include <QString>

#include <variant>

// The file's bytes, at most mostBytes of them, or the reason for the user why it cannot be read.
std::variant<QByteArray, QString> ReadRegularFile(const QString& name, qsizetype mostBytes);

// What stands at a name, links followed.
enum class NameKind { Missing, RegularFile, Folder, Other };
NameKind KindAt(const QString& name);

// The two names are the same file (links and other names of it included), both existing.
bool SameFile(const QString& first, const QString& second);
