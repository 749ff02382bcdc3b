// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one redraw draws, resolved once from the graph: the view, its ticks, each drawn curve with its
// range as drawn, its sample count and its expression compiled once, the drawn points and the formula
// labels. Every part that draws the graph (the window, the printout, the pictures) and every part that
// examines the drawn curves (the special points, the value table) works from a plan.

#include "graph/GraphContent.h"
#include "graph/SampleCount.h"
#include "platform/Colour.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CurveSampler;

// No axis gets more tick labels than this; a unit that would give more is replaced.
constexpr int MaxTickLabels = 30;

// The values at the ticks, in the order their labels are numbered: x from left to right, y from the
// top down.
struct AxisTicks {
    std::vector<double> x;
    std::vector<double> y;
};

// One curve as it is drawn: its range already cut to the window.
struct CurvePlan {
    std::string uttrykk;
    double fra = 0;
    double til = 0;
    double antall = DefaultSampleCount;  // number of intervals
    bool radianer = true;
    int drawWidth = 1;
    Colour colour = Colours::Black;
    std::shared_ptr<const CurveSampler> sampler;  // the expression, compiled once
    bool smooth = false;  // "Glatte kurver": segments that stray from the curve are divided

    // Two plans draw the same curve when they agree but for the compiling of the same expression.
    friend bool operator==(const CurvePlan& a, const CurvePlan& b)
    {
        return a.uttrykk == b.uttrykk && a.fra == b.fra && a.til == b.til && a.antall == b.antall
            && a.radianer == b.radianer && a.drawWidth == b.drawWidth && a.colour == b.colour
            && a.smooth == b.smooth;
    }
};

// A point's marker: its place in surface coordinates (single precision, as the surface takes it), its
// colour and its size in 1/10000 of the x range.
struct PointMarker {
    float x = 0;
    float top = 0;
    Colour colour = Colours::Black;
    std::int16_t size = 23;
};

// A formula label: the slot's expression typeset at the left end and top of its line.
struct FormulaLabel {
    std::int16_t slot = 0;
    QString text;
    double x = 0;
    double y = 0;
    Colour colour = Colours::Black;
};

struct Plan {
    GraphState view;
    AxisTicks ticks;
    std::array<std::optional<CurvePlan>, 3> curves;  // the slots with an expression
    std::array<std::optional<PointMarker>, 10> points;  // the points whose x and y are numbers
    std::vector<FormulaLabel> labels;  // while "Etiketter" is ticked, one for each slot with an expression
};

// The plan of a graph whose content has been repaired (Repaired).
Plan Resolve(const GraphContent& content);

// The ticks of a view whose units can be drawn.
AxisTicks TicksOf(const GraphState& view);

// The x range a slot is drawn over in a view: "Hele aksen" gives the whole x range, otherwise the
// typed range cut to the window (an end that is no number is the window's edge).
struct DrawnRange {
    double fra = 0;
    double til = 0;
};
DrawnRange DrawnRangeOf(const FunctionSlot& slot, const GraphState& view);

// One slot as drawn in a view, over its drawn range, its expression compiled.
CurvePlan CurvePlanOf(const FunctionSlot& slot, const GraphState& view);

// The label of a drawn point: its coordinates as typed, "(2 , 1,5)".
QString PointCaption(const PointSlot& point);
