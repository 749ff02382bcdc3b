#pragma once
// The message for an expression the engine refuses: "Feilnr = N", a line break, the error's text
// and the slot's name, as in "Savner tall i f(x).".

#include <QString>

#include <cstdint>

QString ExpressionErrorMessage(std::int16_t feilnr, const QString& slotName);
