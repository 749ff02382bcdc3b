// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's text: the INI form that QSettings writes and reads, for values that are
// texts or lists of texts. Keys "group/name" stand as "name" under "[group]"; the others under
// "[General]".

#include <QByteArray>
#include <QVariantMap>

// The file's text of the values (each a QString or a QStringList), as UTF-8.
QByteArray IniText(const QVariantMap& values);

// The values of a file's text: a text, or a list of texts where the value has a comma outside
// quotes. A value of a kind QSettings keeps in other forms ("@Variant(…)") is left out.
QVariantMap ReadIniText(const QByteArray& text);
