// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads what a picture of the graph is drawn from: the printout's diagram, from the print
// dialog's widths and symbols, the graph state and the function and point dialogs, at the size
// and in the colours chosen for the picture, with the point and formula labels the screen shows.

#include "print/Printout.h"

#include <QString>

#include <variant>

class Hovedvindu;

// What the user chooses for a picture.
struct PictureChoice {
    double widthCm = 0.0;  // the diagram box; PrintDialogChoice gives the first one
    double heightCm = 0.0;
    int dotsPerInch = 300;  // PNG only
    bool colours = true;    // the screen's colours, or black
};

// The printout of the graph for the picture, or why it cannot be drawn.
std::variant<Printout, QString> ReadPicture(Hovedvindu& main, const PictureChoice& choice);

// The print dialog's diagram size, the picture's size until one is chosen.
PictureChoice PrintDialogChoice(Hovedvindu& main);
