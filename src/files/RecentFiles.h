// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Sist brukte" under "Fil": the last graph files opened or saved, newest first, kept in the
// program's settings from one run to the next.

#include <QStringList>

class GraphWindow;

constexpr int RecentFileCount = 8;

// The remembered files as whole paths, newest first.
QStringList RecentFiles();

// Puts the file first in the list, once, and forgets the oldest beyond RecentFileCount.
void RememberRecentFile(const QString& name);

// Appends the submenu to "Fil". It is filled afresh each time it opens; a file that no longer
// exists is shown greyed out, and choosing a file opens it as "Åpne" does.
void ConnectRecentFiles(GraphWindow& window);
