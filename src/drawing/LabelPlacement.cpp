// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LabelPlacement.h"

// Gives no places when etiketter is false. k counts only the placed labels, so with slot 1 empty,
// slot 2 takes the second row.
std::vector<LabelPlace> LabelPlaces(const GraphState& state, const std::array<QString, 3>& texts, bool etiketter)
{
    const double H = state.Ymaks - state.Ymin;
    const double top = H * 0.97 + state.Ymin;
    const double step = H * 0.09;
    const double left = (state.Xmaks - state.Xmin) * 0.65 + state.Xmin;
    std::vector<LabelPlace> places;
    std::int16_t k = 0;
    for (std::int16_t s = 0; s < 3; ++s) {
        if (!etiketter || texts[static_cast<std::size_t>(s)].isEmpty())
            continue;
        // Negated into surface coordinates. With Ymin 0 and Ymaks 10, the rows stand at -9.7 and
        // -8.8.
        places.push_back({s, left, -(top - k * step)});
        ++k;
    }
    return places;
}
