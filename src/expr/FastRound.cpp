// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/FastRound.h"

#include "expr/FifteenDigitRounding.h"
#include "expr/ProcessorVariants.h"
#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <limits>

// The reference: write the text and read it back.
double FifteenDigits::ThroughText(double value)
{
    try {
        // A value whose text is too large to read back gives infinity with the value's sign, as
        // the header promises.
        return LeadingNumber(TallTekst(value));
    } catch (const ConversionFault&) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

FMA_CLONES double FifteenDigits::UncommonValueOutOfLine(double value)
{
    return UncommonValue(value);
}

FMA_CLONES double FifteenDigitValue(double value)
{
    // Forwards to FifteenDigits::Value, built with the same FMA_CLONES as UncommonValueOutOfLine.
    return FifteenDigits::Value(value);
}
