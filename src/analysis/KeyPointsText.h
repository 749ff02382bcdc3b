// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The special points as text, in the dialog, on the clipboard and on the command line: one line per
// point, function TAB kind TAB x TAB y, the numbers rounded to the chosen decimals.

#include "analysis/KeyPoints.h"

#include <QString>

#include <span>

// The program's number form rounded to `decimals` places: decimal comma, no trailing zeros, never '-0'.
QString RoundedText(double value, int decimals);

// x of a point, or "[fra , til]" for an interval.
QString PointXText(const KeyPoint& point, int decimals);

// The coordinates as the marks on the graph show them: '(1,41 , 0)'.
QString CoordinatesText(const KeyPoint& point, int decimals);

// The words of the kinds and of "f og g": the command line keeps its Bokmål words for scripts, the
// dialog and its clipboard speak the interface's language.
enum class PointWords { Stable, Interface };
QString KeyPointsText(std::span<const KeyPoint> points, int decimals, PointWords words = PointWords::Stable);

// The word that the search gave up a curve or pair ("f", "f og g") as too much work.
QString GivenUpText(const QString& name);
