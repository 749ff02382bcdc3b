// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard has no "÷", the language's negative sign. In the boxes where expressions are typed,
// a "-" typed or pasted where only a sign can stand is entered as "÷"; a "-" anywhere else stays
// a subtraction. Text set by the program is never changed.

#include <QString>

class QLineEdit;

// The text after an edit, with each "-" that the edit inserted turned into "÷" where only a sign
// can stand: at the start, after "(", "^", "*" or "/", and after the "E" of a number (blanks
// between are passed over, as the language passes them over).
QString MinusAsSign(const QString& before, const QString& after);

// Makes the box enter the pupil's "-" as "÷" where only a sign can stand.
void EnterMinusAsSign(QLineEdit& box);
