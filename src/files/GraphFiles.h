// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and opening graph files, from the menu, the dialogs and the command line.

#include <QString>
#include <QStringList>

class Graph;
class GraphWindow;
class QWidget;

// Writes everything the graph keeps to the file named as typed (".tvk" added unless it ends in it).
// On failure shows why over messageParent, leaves any old file whole and returns false.
bool SaveGraphFile(Graph& graph, const QString& typedName, QWidget* messageParent);

// Reads the file named exactly as given into the graph, or, for a file that cannot be read or is no
// sound graph file, changes nothing and gives the message why (the file, line and field named); empty
// on success. The command line's work reads its file so.
QString LoadGraphFile(Graph& graph, const QString& name);

// The command line's work on a graph file read into a document: each function that cannot be drawn
// gets a line on standard error. True when every function can be drawn.
bool EveryFunctionDrawable(const Graph& graph, const QString& name);

// Reads the file named exactly as given into the graph. A file that cannot be read or is no sound
// graph file is reported over messageParent, changes nothing, and gives false. A file with a
// function that cannot be drawn opens, with its text kept, and the function is named in a message.
bool OpenGraphFile(Graph& graph, const QString& name, QWidget* messageParent);

// The menu items "Åpne" and "Lagre" show the open and the save dialog, made afresh for each
// use; a dialog that is already open is brought to the front.
void ConnectGraphFiles(GraphWindow& window);
