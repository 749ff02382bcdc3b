// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and opening graph files, from the menu, the dialogs and the command line.

#include <QString>
#include <QStringList>

class Graph;
class GraphWindow;
class QWidget;

// Writes everything the graph keeps to the file named exactly so, and the graph belongs to it,
// unchanged. On failure shows why over messageParent, leaves any old file whole, the graph as it
// was, and returns false.
bool WriteGraphFile(Graph& graph, const QString& name, QWidget* messageParent);
// Writes the graph to the file named as typed (".tvk" added unless it ends in it).
bool SaveGraphFile(Graph& graph, const QString& typedName, QWidget* messageParent);
// As SaveGraphFile, but a file of that name other than the graph's own is replaced only when the
// user says so.
bool SaveGraphFileAs(Graph& graph, const QString& typedName, QWidget* messageParent);

// "Lagre": the graph's own file, or for a graph without one the name asked for in the save dialog.
// True when the graph was written.
bool SaveGraph(GraphWindow& window);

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

// The menu items: "Åpne" shows the open dialog, "Lagre" writes the graph's own file or shows the
// save dialog for a graph without one, and "Lagre som…" (appended) always shows it; each dialog is
// made afresh for each use, and one already open is brought to the front. Work not saved is asked
// about before opening another file and before the window discards it.
void ConnectGraphFiles(GraphWindow& window);
