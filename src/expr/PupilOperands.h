// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far an operand of a pupil's text reaches, read as the language reads it: a number, x, pi,
// e, a bracket with its contents, or a function with its argument.

#include "expr/PupilTokens.h"

#include <cstddef>

// The position after the operand that begins at `from`; `from` itself when none begins there.
// A "÷" before a number, e or a function belongs to the operand; before x, pi or a bracket it is
// the language's −1 times and no operand of its own, and two in a row are none. A pupil's minus
// there is the sign of what follows it with its powers, as at school: -x^2 is −(x²).
std::size_t OperandEnd(const Tokens& tokens, std::size_t from);

// The end of the powers that follow an operand ending before `from`: ^2^3 after x^2^3's x.
std::size_t PowersEnd(const Tokens& tokens, std::size_t from);

// The position after the bracket that closes the one at `open`; the end when none does.
std::size_t GroupEnd(const Tokens& tokens, std::size_t open);

// Whether from ... to-1 is one bracket with its contents.
bool IsGroup(const Tokens& tokens, std::size_t from, std::size_t to);
