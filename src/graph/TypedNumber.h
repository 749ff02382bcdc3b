// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number typed in a box or on the command line, with a decimal comma or a point.

#include <QString>

#include <optional>

std::optional<double> TypedNumber(const QString& text);
