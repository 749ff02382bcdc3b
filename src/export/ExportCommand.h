// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's export: `--export OUT FILE.tvk [--size WxH] [--dpi N]` writes the picture of
// a graph file and ends, without a window on the screen.

#include "export/ReadPicture.h"

#include <QCommandLineOption>


class QCommandLineParser;

struct ExportOptions {
    QCommandLineOption target;
    QCommandLineOption size;
    QCommandLineOption dpi;

    ExportOptions();
};

// Reads '16x11,3' or '16x11.3' into the choice; false when it is no width x height.
bool ReadSize(const QString& text, PictureChoice& choice);

// Adds the export's options to the parser.
void AddExportOptions(QCommandLineParser& parser, const ExportOptions& options);

// Why the picture may not be written to the name: it is the graph file itself (by identity, not
// by name: a link or another name of it counts), a folder, or (itself or where a link leads) a
// device, a FIFO or a socket. Empty when it may.
QString OutputFault(const QString& graphFile, const QString& picture);

// Does the export the parsed command line asks for, with one graph file named, and gives the exit
// status, with any refusal on standard error. The graph file is read into a document, without a
// window or a dialog.
int RunExportCommand(const QCommandLineParser& parser, const ExportOptions& options);
