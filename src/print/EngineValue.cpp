#include "print/EngineValue.h"

#include "expr/CompiledExpression.h"
#include "expr/Funksjonsverdi.h"

#include <memory>

std::optional<double> EngineValue(const QString& expression, double x, bool radians)
{
    // A curve asks for one expression at many x: it is compiled once, on its first sample.
    static std::unique_ptr<CompiledExpression> compiled;
    static std::pair<QString, bool> compiledFor;
    if (!compiled || compiledFor != std::pair(expression, radians)) {
        compiled = std::make_unique<CompiledExpression>(expression.toStdString(), radians ? 1 : 0);
        compiledFor = {expression, radians};
    }
    const double y = compiled->Evaluate(x);
    if (Feilnr != 0)
        return std::nullopt;
    return y;
}
