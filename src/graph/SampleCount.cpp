// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/SampleCount.h"

#include "platform/QtText.h"

#include <algorithm>

double UsableSampleCount(const QString& text)
{
    // "1" and texts that are no number give 50, and "250000" gives 100000. A fractional count
    // passes through unrounded.
    if (!IsLocaleNumber(text) || ToNumberLocale(text) < 2)
        return DefaultSampleCount;
    return std::min(ToNumberLocale(text), static_cast<double>(LargestSampleCount));
}
