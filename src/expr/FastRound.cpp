#include "expr/FastRound.h"

#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <limits>

double FifteenDigitValueThroughText(double value)
{
    try {
        return LeadingNumber(TallTekst(value));
    } catch (const ConversionFault&) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}
