// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the formula labels stand: at 65 % of the width, the first at 97 % of the height above
// Ymin and each further one 9 % lower; an empty slot leaves no gap.

#include "graph/GraphState.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct LabelPlace {
    std::int16_t slot;
    double x;  // surface coordinates of the label's left end and top
    double y;
};

std::vector<LabelPlace> LabelPlaces(const GraphState& state, const std::array<QString, 3>& texts, bool etiketter);
