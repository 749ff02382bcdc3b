// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph state that the main window owns and the dialogs, the zoom, the files and the
// printout read and write: plain numbers under their short names.

#include <array>
#include <cstdint>

struct GraphState {
    double Xmin = -3.5;
    double Xmaks = 16.3;
    double Ymin = -3.3;
    double Ymaks = 10.7;
    double Xenh = 0.0;  // no value until the end of start-up
    double Yenh = 0.0;
    double Xdeler = 0.0;
    double Ydeler = 0.0;
    float x1 = 1.0f;   // surface x of the last press in zoom mode
    double y1 = 1.0;   // mathematical y of that press
    std::int16_t xaksetall = 12;
    std::int16_t yaksetall = 12;
    std::int16_t AntXTall = 0;
    std::int16_t AntYTall = 0;
    std::int16_t vst = 1;
    std::int16_t hst = 1;
    std::array<std::int16_t, 10> r{23, 23, 23, 23, 23, 23, 23, 23, 23, 23};  // r0 ... r9
    bool unitsChosen = false;  // false until the units get their first value
};
