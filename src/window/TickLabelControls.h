// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tick labels as label controls on the graph: the XTall and YTall arrays. Index 0 of each is the
// never-shown template, 1 … 30 the labels.

#include "drawing/Axes.h"

#include <array>

class QLabel;
class QWidget;

class TickLabelControls : public TickLabels {
public:
    // Makes the labels, hidden, on the graph whose surface places them.
    TickLabelControls(QWidget& graph, const Surface& surface);

    void HideAll() override;
    QSizeF Prepare(Axis axis, int n, const QString& caption, int pointSize) override;
    void Place(Axis axis, int n, double left, double top, bool visible) override;
    double TemplateWidth() override;

private:
    QLabel* LabelOf(Axis axis, int n) const;

    const Surface& surface_;
    std::array<QLabel*, MaxTickLabels + 1> XTall{};
    std::array<QLabel*, MaxTickLabels + 1> YTall{};
};
