// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Twips.h"

#include <cmath>

int Twips(int twips)
{
    // Rounded to the nearest pixel: 22 twips are 1.47, so 1 pixel; 23 twips are 1.53, so 2.
    return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel)));
}

QRect TwipsRect(int left, int top, int width, int height)
{
    // Each value is rounded on its own.
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
