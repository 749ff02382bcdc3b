// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression engine as the printout's curve sampler.

#include "expr/CurveSampler.h"

#include <QString>

// The sampler of the expression as the engine evaluates it.
CurveSampler EngineSampler(const QString& expression, bool radians);
