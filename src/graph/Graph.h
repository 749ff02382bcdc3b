// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph document: the one home of everything one graph is (what its file keeps, the view and the
// window's switches), the file it belongs to, and whether it has changed since. It has no widget: the
// dialogs are views of it, the window draws it, and the features read and change it. Every change
// goes through Change, which repairs what cannot be drawn, makes the change a step of the history
// that can be undone, and says with one signal what changed.

#include "graph/GraphContent.h"
#include "graph/GraphFile.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>

// How a change is named in the history ("Angre tegning av f(x)"), and whether it joins the step
// before it: changes with the same key made shortly after one another are one step.
struct UndoStep {
    enum Joining { Alone, AnswerTyping, ViewNudging };
    QString name;  // empty: named after what changed
    Joining joining = Alone;
};

class Graph : public QObject {
    Q_OBJECT
public:
    // The parts of a graph a change can touch.
    enum Part {
        View = 0x1,       // the ranges, units, font sizes, grid switches and marker sizes as numbers
        AxisTexts = 0x2,  // the axis texts as typed
        Functions = 0x4,  // the function slots
        Points = 0x8,     // the point slots
        PointLabels = 0x10,  // the point labels
        LineExercise = 0x20,  // the line exercise, but for its answer
        Switches = 0x40,  // "Etiketter", "Rask zoom" and "Lik skala på aksene"
        Answer = 0x80,    // the exercise's answer as typed
    };
    Q_DECLARE_FLAGS(Parts, Part)

    // A graph with the start values.
    explicit Graph(QObject* parent = nullptr);

    const GraphContent& Content() const { return content_; }
    const GraphState& State() const { return content_.state; }
    const AxisFields& Axes() const { return content_.axes; }
    const FunctionSlot& Slot(int k) const { return content_.functions.at(static_cast<std::size_t>(k)); }
    const PointSlot& Point(int i) const { return content_.points.at(static_cast<std::size_t>(i)); }
    const PointLabelState& PointLabel(int i) const { return content_.pointLabels.at(static_cast<std::size_t>(i)); }
    const ExerciseState& Exercise() const { return content_.exercise; }
    bool LabelsOn() const { return content_.Etiketter; }
    bool QuickZoom() const { return content_.RZoom; }

    // The new content takes the place of the old, with what it cannot be drawn with repaired, as one
    // step of the history. The "Rask zoom" switch alone is no step: undoing leaves it as it is.
    void Change(GraphContent content, const UndoStep& step = {});
    // Changes a copy of the content and takes it: graph.Edit([](GraphContent& c) { ... }).
    template <typename Editing>
    void Edit(Editing editing, const UndoStep& step = {})
    {
        GraphContent next = content_;
        editing(next);
        Change(std::move(next), step);
    }

    // The undo and redo history of the changes.
    QUndoStack& History() { return history_; }

    // A graph read from a file, or brought back after a crash (saved false): the content takes the
    // place of the old with a new history, and the graph belongs to the file named.
    void Open(GraphContent content, const QString& fileName, bool saved = true);
    // The graph was written to the file named: unchanged from now on.
    void MarkSaved(const QString& fileName);

    // The file the graph was opened from or last saved to, whole path; empty for a graph never saved.
    const QString& FileName() const { return fileName_; }
    // Whether what a file keeps of the graph differs from the file it belongs to (from the start
    // graph for one never saved). A change undone again leaves the graph unchanged.
    bool IsModified() const;

signals:
    // After every change that altered something, with the parts it altered.
    void Changed(Graph::Parts parts);
    // After the file name or whether the graph is changed may have changed.
    void FileStateChanged();

private:
    friend class ContentStep;
    // Takes a content already repaired, keeping the "Rask zoom" switch as it is when keepZoom.
    void Apply(GraphContent content, bool keepZoom);

    GraphContent content_;
    QString fileName_;
    std::optional<GraphFile> saved_;  // none: no file holds this graph as it was restored
    QUndoStack history_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Graph::Parts)

// The parts in which two contents differ.
Graph::Parts DifferingParts(const GraphContent& a, const GraphContent& b);
