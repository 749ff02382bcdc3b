// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TypedNumbers.h"

#include "export/PictureFile.h"

#include <cmath>

int TypedDotsPerInch(const QString& text)
{
    const std::optional<double> dots = TypedNumber(text);
    // Fractions and magnitudes above MostDotsPerInch give 0, which also keeps the cast within int.
    // A negative whole number within range is returned and is refused by IsPictureResolution.
    if (!dots || *dots != std::floor(*dots) || std::fabs(*dots) > MostDotsPerInch)
        return 0;
    return static_cast<int>(*dots);
}
