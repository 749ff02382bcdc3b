// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export's last choices, kept between runs in the program's settings: the format, the
// diagram's size, the PNG resolution, colour or black, and the file.

#include "export/ReadPicture.h"
#include "platform/PaperSurface.h"

#include <QString>

struct ExportChoices {
    PaperFormat format = PaperFormat::Png;
    PictureChoice picture;
    QString fileName;  // empty until a file has been written
};

// The choices last kept; before any, the defaults (a box of 16 × 11,3 cm).
ExportChoices LastExportChoices();
void KeepExportChoices(const ExportChoices& choices);

// The file name's extension for a format, without the dot.
QString ExtensionOf(PaperFormat format);
