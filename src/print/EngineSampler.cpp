// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/EngineSampler.h"

// Passes the expression to CurveSampler as a standard string, with the radians flag.
CurveSampler EngineSampler(const QString& expression, bool radians)
{
    return CurveSampler(expression.toStdString(), radians);
}
