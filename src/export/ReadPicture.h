// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture of the graph is drawn from: the printout's diagram of the graph's plan, with the
// print dialog's widths and symbols, at the size and in the colours chosen for the picture, with the
// point and formula labels the screen shows.

#include "print/Printout.h"

#include <QString>

#include <variant>

class Graph;
class GraphWindow;
struct Plan;

// The diagram box of a picture until a size is chosen: its canvas fits a text column of 17 cm.
inline constexpr double DefaultPictureWidthCm = 16.0;
inline constexpr double DefaultPictureHeightCm = 11.3;

// What the user chooses for a picture.
struct PictureChoice {
    double widthCm = DefaultPictureWidthCm;  // the diagram box
    double heightCm = DefaultPictureHeightCm;
    int dotsPerInch = 300;  // PNG only
    bool colours = true;    // the screen's colours, or black
};

// The graph, its plan and the print dialog's settings, with the marks features add to pictures.
struct PictureSource {
    const Graph& graph;
    const Plan& plan;
    PrintSettings print;
    std::vector<PictureMark> marks{};
};

// The graph in the window with the print dialog's settings as typed, or a new dialog's before it has
// been opened; the message of a box that holds no usable value.
std::variant<PictureSource, QString> WindowPicture(GraphWindow& window);

// The printout of the graph for the picture, or why it cannot be drawn.
std::variant<Printout, QString> ReadPicture(const PictureSource& source, const PictureChoice& choice);

// The type of a picture with a box of this size, as a fraction of the printed page's: the print
// sizes from 19,8 × 14 cm up, smaller below.
double PictureTypeScale(double widthCm, double heightCm);
