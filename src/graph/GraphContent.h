// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything one graph is: what a graph file keeps, the view and the switches of the window. A plain
// value that can be copied, compared and restored; the document holds one.

#include "graph/GraphState.h"
#include "graph/Records.h"

#include <QString>

#include <array>

// A place on the graph in surface coordinates: x as on the graph, y with its sign reversed.
struct Place {
    double left = 0.0;
    double top = 0.0;

    friend bool operator==(const Place&, const Place&) = default;
};

// The coordinate label P(i) of a point on the graph.
struct PointLabelState {
    QString caption;
    Place place;
    bool shown = false;

    friend bool operator==(const PointLabelState&, const PointLabelState&) = default;
};

// The line exercise: whether it is on, which of its controls show, the pupil's answer, and the mark
// R for a right answer.
struct ExerciseState {
    bool Oppgave = false;
    bool OppgaveYShown = false;  // " y ="
    bool ToPunkterShown = false;  // the answer box
    bool TegnLinjeShown = false;  // "Tegn"
    bool NyePunkterShown = false;  // "Nye punkter"
    QString ToPunkter;            // the answer as typed
    bool RShown = false;
    Place RPlace;

    friend bool operator==(const ExerciseState&, const ExerciseState&) = default;
};

struct GraphContent {
    AxisFields axes;    // as typed
    GraphState state;   // the view as drawn
    std::array<FunctionSlot, 3> functions;
    std::array<PointSlot, 10> points;
    std::array<PointLabelState, 10> pointLabels;
    ExerciseState exercise;
    bool Etiketter = false;  // "Etiketter (av/på)": the formula labels
    bool RZoom = true;       // "Rask zoom (av/på)": the mouse zoom
    bool equalScale = false;  // "Lik skala på aksene": one unit as long on y as on x

    friend bool operator==(const GraphContent&, const GraphContent&) = default;
};

// The graph at start and after "Tilbakestill alt": the start ranges with unit 1, no functions, the
// point x from -3 to 6 with no y, the curves red, green and blue.
GraphContent StartContent();

// "Tilbakestill alt": the start view, ranges, functions and points, the exercise off and every point
// label and the mark hidden. The marker sizes, the label and zoom switches and the font-size texts stay.
GraphContent ResetContent(GraphContent content);

// The content with a new view from the zoom: its ranges and units, written into the axis texts and
// into the range texts of every slot that follows the whole axis.
GraphContent WithView(GraphContent content, const GraphState& view);
