// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers the user types for a picture: with a decimal comma or a point.

#include "graph/TypedNumber.h"

#include <QString>

// A resolution typed as a whole number within the range a picture takes, or 0 when it is none.
int TypedDotsPerInch(const QString& text);
