// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula written in the expression language, as a pupil would type it: '3*x^2-12*x+9',
// '÷sin(x)', 'exp(2*x)*(1+2*x)', 'pi/180*cos(x)'. Numbers have 6 significant digits and the
// decimal comma; multiples of π such as π/180 are written with 'pi'. The text reads back with the
// language's own rules: '÷' only where it negates what follows, brackets where powers, functions
// and signs would otherwise bind otherwise.

#include "expr/Formula.h"

#include <string>

std::string FormulaText(const Formula& f);
