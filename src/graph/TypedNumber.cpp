// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/TypedNumber.h"

#include "graph/AxisScale.h"
#include "platform/QtText.h"

std::optional<double> TypedNumber(const QString& text)
{
    // The check and the conversion both use the converted text, so they agree. A failing text
    // gives no value rather than zero.
    const QString withComma = PunktTilKomma(text);
    if (!IsLocaleNumber(withComma))
        return std::nullopt;
    return ToNumberLocale(withComma);
}
