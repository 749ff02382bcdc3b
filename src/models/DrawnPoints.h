#pragma once
// The points of the point dialog that are drawn, those whose x and y are both numbers, as the
// data a model is fitted to.

#include "models/Fits.h"

#include <vector>

class XYInput;

std::vector<DataPoint> DrawnPoints(const XYInput& points);
