#include "print/EngineSampler.h"

CurveSampler EngineSampler(const QString& expression, bool radians)
{
    return CurveSampler(expression.toStdString(), radians);
}
