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

// What the user chooses for a picture.
struct PictureChoice {
    double widthCm = 0.0;  // the diagram box; the print dialog's size until one is chosen
    double heightCm = 0.0;
    int dotsPerInch = 300;  // PNG only
    bool colours = true;    // the screen's colours, or black
};

// The graph, its plan and the print dialog's settings.
struct PictureSource {
    const Graph& graph;
    const Plan& plan;
    PrintSettings print;
};

// The graph in the window with the print dialog's settings as typed, or a new dialog's before it has
// been opened; the message of a box that holds no usable value.
std::variant<PictureSource, QString> WindowPicture(GraphWindow& window);

// The printout of the graph for the picture, or why it cannot be drawn.
std::variant<Printout, QString> ReadPicture(const PictureSource& source, const PictureChoice& choice);

// The print dialog's diagram size, the picture's size until one is chosen.
PictureChoice PrintDialogChoice(const PrintSettings& print);
