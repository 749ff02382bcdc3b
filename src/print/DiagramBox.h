// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram box on the page and the mapping of graph points into it, all in twips, and the
// surface's scale made the graph's for a while.

#include "platform/Surface.h"

struct DiagramBox {
    double L, T, W, H;
    double SX, SY, X0, Y0;

    double PageX(double x) const { return X0 + x * SX; }
    double PageY(double y) const { return Y0 - y * SY; }
};

// For its lifetime the surface's scale is the graph's, as on the screen: x as in the graph, y
// downwards (a graph point (x, y) at (x, -y)).
class GraphScale {
public:
    GraphScale(Surface& s, const DiagramBox& b)
        : s_(s), left_(s.ScaleLeft), top_(s.ScaleTop), width_(s.ScaleWidth), height_(s.ScaleHeight)
    {
        s.ScaleLeft = (left_ - b.X0) / b.SX;
        s.ScaleWidth = width_ / b.SX;
        s.ScaleTop = (top_ - b.Y0) / b.SY;
        s.ScaleHeight = height_ / b.SY;
    }
    ~GraphScale()
    {
        s_.ScaleLeft = left_;
        s_.ScaleTop = top_;
        s_.ScaleWidth = width_;
        s_.ScaleHeight = height_;
    }
    GraphScale(const GraphScale&) = delete;
    GraphScale& operator=(const GraphScale&) = delete;

private:
    Surface& s_;
    double left_, top_, width_, height_;
};
