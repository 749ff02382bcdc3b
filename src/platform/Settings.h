// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's settings, kept between runs in one file, Tavik/Tavik.conf in the user's
// configuration folder ($XDG_CONFIG_HOME, or ~/.config), in the INI form of QSettings. The file is
// read without ever blocking and written whole or not at all. A settings file that is no regular
// file (a FIFO, a device, a folder) or too large to be one is left alone: the program says so once
// on standard error, starts with its defaults and never writes over it.

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

QString SettingsFileName();

// Every value kept, by its key.
QVariantMap KeptSettings();
// The value kept under the key: a text, a list of texts, or nothing.
QVariant Setting(const QString& key);

// Keeps the values (texts or lists of texts) under their keys, in one write of the file; a null
// value forgets its key. A write that fails is told to the user with its reason, and the file stays as it was.
void KeepSettings(const QVariantMap& values);

// Where a failed write is told: standard error, unless the program shows it another way.
using SettingsFaultShower = std::function<void(const QString& message)>;
void ShowSettingsFaultsBy(SettingsFaultShower shower);
