// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Graph.h"

#include "graph/Repair.h"

Graph::Graph(QObject* parent) : QObject(parent), content_(Repaired(StartContent())) {}

void Graph::Change(GraphContent content)
{
    content = Repaired(std::move(content));
    const Parts parts = DifferingParts(content_, content);
    if (!parts)
        return;
    content_ = std::move(content);
    emit Changed(parts);
}

Graph::Parts DifferingParts(const GraphContent& a, const GraphContent& b)
{
    Graph::Parts parts;
    parts.setFlag(Graph::View, a.state != b.state);
    parts.setFlag(Graph::AxisTexts, a.axes != b.axes);
    parts.setFlag(Graph::Functions, a.functions != b.functions);
    parts.setFlag(Graph::Points, a.points != b.points);
    parts.setFlag(Graph::PointLabels, a.pointLabels != b.pointLabels);
    ExerciseState answered = b.exercise;
    answered.ToPunkter = a.exercise.ToPunkter;
    parts.setFlag(Graph::LineExercise, a.exercise != answered);
    parts.setFlag(Graph::Answer, a.exercise.ToPunkter != b.exercise.ToPunkter);
    parts.setFlag(Graph::Switches, a.Etiketter != b.Etiketter || a.RZoom != b.RZoom);
    return parts;
}
