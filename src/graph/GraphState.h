// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph's view as numbers under their short names: the visible ranges, the tick units, the
// tick labels' font sizes, the grid-line switches and the point markers' sizes.

#include <array>
#include <cstdint>

struct GraphState {
    double Xmin = -3.5;
    double Xmaks = 16.3;
    double Ymin = -3.3;
    double Ymaks = 10.7;
    double Xenh = 1.0;  // the start ranges choose the unit 1 on both axes
    double Yenh = 1.0;
    std::int16_t xaksetall = 12;
    std::int16_t yaksetall = 12;
    std::int16_t vst = 1;
    std::int16_t hst = 1;
    std::array<std::int16_t, 10> r{23, 23, 23, 23, 23, 23, 23, 23, 23, 23};  // r0 ... r9

    friend bool operator==(const GraphState&, const GraphState&) = default;
};
