#include "expr/CompiledExpression.h"

#include "expr/CompiledTranslation.h"
#include "expr/FastRound.h"
#include "expr/Funksjonsverdi.h"

#include <cmath>

CompiledExpression::CompiledExpression(std::string uttrykk, std::int16_t radianer)
    : uttrykk_(std::move(uttrykk)), radianer_(radianer), program_(TranslateExpression(uttrykk_, radianer))
{
    if (program_)
        registers_ = program_->registers;
}

double CompiledExpression::Evaluate(double x) const noexcept
{
    // x's own text decides how the rest reads where it is no finite number or too large to read
    // back; those few values go through the text engine.
    const double xAsRead = FifteenDigitValue(x);
    if (!program_ || !std::isfinite(x) || !std::isfinite(xAsRead))
        return Funksjonsverdi(uttrykk_, x, radianer_);
    registers_[0] = xAsRead;
    return RunProgram(*program_, registers_);
}
