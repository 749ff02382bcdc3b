// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message for an expression the engine refuses: "Feilnr = N", a line break, the error's text
// and the slot's name, as in "Savner tall i f(x).".

#include <QString>

#include <cstdint>

QString ExpressionErrorMessage(std::int16_t feilnr, const QString& slotName);

// The engine's message when it refuses the expression at x; empty when it gives a value.
QString RefusalAt(const QString& expression, double x, bool radians, const QString& slotName);
