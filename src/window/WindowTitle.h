// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's title: the program's own while no file is open and nothing has changed, else the
// file's name (or "Uten navn") with a star while it is not saved, before the program's title.

#include <QString>

QString WindowTitle(const QString& programTitle, const QString& fileName, bool modified);
