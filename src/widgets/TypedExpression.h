// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box an expression is typed in: what the pupil wrote turned into the language when it is taken,
// so the box shows what is drawn, and the characters a refusal names selected after its message.

#include "graph/ExpressionMessage.h"

class QLineEdit;
class QWidget;

// The box's text in the language; the box shows it from now on.
QString TakeTypedExpression(QLineEdit& box);

// Shows the refusal's message over parent, then puts the focus in the box with the faulty
// characters selected.
void ShowRefusalIn(QWidget* parent, QLineEdit& box, const ExpressionRefusal& refusal);
