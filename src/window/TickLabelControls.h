// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tick labels as label controls on the graph window: the XTall and YTall arrays.

#include "drawing/Axes.h"

class Hovedvindu;

class TickLabelControls : public TickLabels {
public:
    explicit TickLabelControls(Hovedvindu& main) : main_(main) {}

    void HideAll() override;
    QSizeF Prepare(Axis axis, int n, const QString& caption, int pointSize) override;
    void Place(Axis axis, int n, double left, double top, bool visible) override;
    double TemplateWidth() override;

private:
    Hovedvindu& main_;
};
