// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graph file's bytes and its record: sixteen lines ending in CR LF, fields separated by
// commas, texts between double quotes without escapes, Windows-1252 bytes.

#include "graph/GraphFile.h"
#include "platform/TextLimits.h"

#include <QByteArray>
#include <QString>

// Why a record cannot be written or bytes cannot be read, as a Norwegian sentence or two.
struct GraphFileFault {
    QString message;
};

// Large enough for every text a text box holds, small enough to refuse a wrong file at once.
constexpr qsizetype MaxGraphFileBytes = 4 * 1024 * 1024;
constexpr qsizetype MaxGraphFileText = LongestText;

// The file's bytes. Raises GraphFileFault, naming the field, for what the format cannot carry
// (a double quote, a character outside Windows-1252) or the reader would refuse, so that every
// file written can be opened again.
QByteArray EncodeGraphFile(const GraphFile& file);

// The record of a whole file, checked completely: sixteen lines, 89 fields each of its kind
// and range. Axis texts are texts like any other, numbers or not. Raises GraphFileFault,
// naming the line and field.
GraphFile DecodeGraphFile(const QByteArray& bytes);
