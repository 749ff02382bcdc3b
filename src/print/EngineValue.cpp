#include "print/EngineValue.h"

#include "expr/Funksjonsverdi.h"

std::optional<double> EngineValue(const QString& expression, double x, bool radians)
{
    const double y = Funksjonsverdi(expression.toStdString(), x, radians ? 1 : 0);
    if (Feilnr != 0)
        return std::nullopt;
    return y;
}
