// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Graph files are Windows-1252 bytes, one byte a character. Qt has no codec for it, so this
// table is our own. Only printable text is taken: control characters and the five bytes that
// the code page leaves undefined are refused in both directions.

#include <QByteArray>
#include <QString>

// The first character of the text that has no printable Windows-1252 byte (a surrogate pair
// counts as one character), or an empty text when every character has one.
QString FirstUnencodable(const QString& text);

// The bytes of a text of which FirstUnencodable is empty.
QByteArray ToWindows1252(const QString& text);

// True when the byte is printable Windows-1252 text.
bool IsWindows1252Text(char byte);

// The text of bytes of which every one is printable Windows-1252 text.
QString FromWindows1252(const QByteArray& bytes);
