// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph as a picture file: PNG, SVG or PDF by the file's extension, refused
// with a Norwegian message when the choice or the graph cannot make one.

#include "export/ReadPicture.h"
#include "platform/PaperSurface.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>


inline constexpr int FewestDotsPerInch = 10;
inline constexpr int MostDotsPerInch = 2400;
// A PNG beyond this many pixels would take more memory than a school laptop can spare.
inline constexpr double MostPixels = 40e6;

// The format a file name asks for by its extension (".png", ".svg", ".pdf", in any case), and the
// refusal of a name with another.
std::optional<PaperFormat> FormatOfFile(const QString& fileName);
QString FormatFault(const QString& fileName);

// A width or height in centimetres, and a resolution in dots per inch, that a picture can have.
bool IsPictureSize(double cm);
bool IsPictureResolution(double dotsPerInch);

// What is wrong with the size or the resolution chosen, or empty.
QString SizeFault(const PictureChoice& choice);
QString DotsFault(const PictureChoice& choice);

// The picture's file, or why it cannot be made.
std::variant<QByteArray, QString> MakePicture(const PictureSource& source, PaperFormat format,
                                              const PictureChoice& choice);

// Writes the picture to the file, whole or not at all: nothing is left at the name on failure,
// and an old file there stays as it was. Gives the refusal, or empty on success.
QString WritePictureFile(const PictureSource& source, const QString& fileName, const PictureChoice& choice);
