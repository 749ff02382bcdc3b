// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything one printed page is drawn from, as plain numbers and texts already read from the
// print dialog and the graph's plan.

#include "drawing/PictureMarks.h"
#include "graph/Plan.h"
#include "platform/Colour.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CurveSampler;

// The page is about 30 cm; a diagram far beyond it is a typing slip, not a layout.
inline constexpr double LargestDiagramCm = 100.0;

struct PrintLine {
    std::int16_t width = 1;  // printer pixels
    Colour colour = Colours::Black;
};

struct PrintSettings {
    double leftCm = 2.5;
    double topCm = 2.5;
    double widthCm = 19.8;
    double heightCm = 14.0;
    QString heading;  // empty: no heading
    QString xSymbol = QStringLiteral("x");
    QString ySymbol = QStringLiteral("y");
    PrintLine xAxis, yAxis, horizontal, vertical;
    std::array<PrintLine, 3> curves;  // f, g, h
    bool landscape = true;
};

struct PrintCurve {
    double from = 0.0;
    double to = 0.0;
    int samples = 50;
    std::shared_ptr<const CurveSampler> sampler;
    bool smooth = false;
};

struct PrintPoint {
    double x = 0.0;
    double y = 0.0;
    Colour colour = Colours::Black;
};

// What a picture for a document adds so that it speaks for itself.
struct PictureLabels {
    std::array<QString, 10> points;     // a drawn point's coordinates as the screen shows them
    std::vector<FormulaLabel> formulas;  // the formula labels as the screen places them
    double typeScale = 1.0;              // the type's size, a fraction of the printed page's
    std::vector<PictureMark> marks;      // what features mark on the graph, drawn after the points
};

struct Printout {
    PrintSettings settings;
    GraphState graph;
    std::array<std::optional<PrintCurve>, 3> curves;  // empty: the slot prints nothing
    std::array<std::optional<PrintPoint>, 10> points;
    std::optional<PictureLabels> labels;  // the printed page has none
};
