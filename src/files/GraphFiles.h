// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and opening graph files, from the menu, the dialogs and the command line.

#include <QString>
#include <QStringList>

class Hovedvindu;
class QWidget;

// Writes everything the user has entered to the file named as typed (".tvk" added unless it
// ends in it). On failure shows why over messageParent, leaves any old file whole and returns false.
bool SaveGraphFile(Hovedvindu& main, const QString& typedName, QWidget* messageParent);

// Reads the file named exactly as given, puts every field back and redraws, or, for a file that
// cannot be read or is no sound graph file, changes nothing and gives the message why (the file,
// line and field named); empty on success. The command line's work reads its file so.
QString LoadGraphFile(Hovedvindu& main, const QString& name);

// The engine's message for each function in the window that cannot be drawn at all (see
// UndrawableFunctions); empty when every function can.
QStringList UndrawableFunctions(Hovedvindu& main);

// The command line's work on the graph file read into the window: each function that cannot be
// drawn gets a line on standard error. True when every function can be drawn.
bool EveryFunctionDrawable(Hovedvindu& main, const QString& name);

// Reads the file named exactly as given, puts every field back and redraws. A file that cannot
// be read or is no sound graph file is reported over messageParent (the main window when none
// is given), changes nothing, and gives false. A file with a function that cannot be drawn
// opens, with its text kept, and the function is named in a message.
bool OpenGraphFile(Hovedvindu& main, const QString& name, QWidget* messageParent = nullptr);

// The menu items "Åpne" and "Lagre" show the open and the save dialog, made afresh for each
// use; a dialog that is already open is brought to the front.
void ConnectGraphFiles(Hovedvindu& main);
