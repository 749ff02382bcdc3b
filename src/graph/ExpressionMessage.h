// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message for an expression the engine refuses: "Feilnr = N", a line break, the error's text
// and the slot's name, as in "Savner tall i f(x).". A refusal of the expression's form (the
// numbers 1 to 6) has one more line, which names the place of the fault and, where a pupil's
// habit explains it, what to write instead: "ved tegn 2: «x» – gange skrives med *, som i 2*x".

#include <QString>

#include <cstdint>
#include <optional>

// Characters of a box's text, as QLineEdit::setSelection takes them.
struct TextSelection {
    int start;
    int length;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// The message for the error number; the place is looked for in the expression as typed.
QString ExpressionErrorMessage(std::int16_t feilnr, const QString& slotName, const QString& expression = {});

// The characters that message names, for selecting them in the box the expression was typed in;
// nothing for a refusal of a value at an x (a logarithm of 0), which has no place.
std::optional<TextSelection> FaultSelection(std::int16_t feilnr, const QString& expression);

// The engine's refusal of an expression at an x: its message, and the characters it names.
struct ExpressionRefusal {
    QString message;  // empty when the engine gives a value
    std::optional<TextSelection> selection;
};
ExpressionRefusal RefuseAt(const QString& expression, double x, bool radians, const QString& slotName);

// The engine's message when it refuses the expression at x; empty when it gives a value.
QString RefusalAt(const QString& expression, double x, bool radians, const QString& slotName);
