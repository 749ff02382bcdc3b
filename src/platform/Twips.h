// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog geometry is given in twips: 1/1440 inch, 15 to a logical pixel.

#include <QRect>

constexpr int TwipsPerPixel = 15;
constexpr double TwipsPerCentimetre = 567.0;

int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);
