// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/AxisTexts.h"

#include "graph/AxisScale.h"
#include "platform/QtText.h"

#include <limits>

namespace {

double NumberOf(const QString& text)
{
    // Turning "." into "," first makes "1.5" and "1,5" the same number. A text the locale check
    // refuses, such as an empty one, gives NaN.
    const QString normalised = PunktTilKomma(text);
    return IsLocaleNumber(normalised) ? ToNumberLocale(normalised) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

AxisNumbers AxisNumbersOf(const AxisRecord& axis)
{
    // Listed in the order of AxisNumbers' fields.
    return {NumberOf(axis.MiniX),  NumberOf(axis.MaksiX), NumberOf(axis.MiniY),
            NumberOf(axis.MaksiY), NumberOf(axis.EnhetX), NumberOf(axis.EnhetY)};
}
