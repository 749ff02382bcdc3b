// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Graph.h"

#include "graph/GraphFileFields.h"
#include "graph/Repair.h"
#include "platform/Translation.h"

#include <QDateTime>
#include <QUndoCommand>

namespace {

// Changes joined into one step follow one another within this time.
constexpr qint64 JoiningMilliseconds = 1500;

// The one function slot in which two contents differ; -1 for none or several.
int OnlyDifferingSlot(const GraphContent& a, const GraphContent& b)
{
    // Compares the three slots one by one and gives up on the second difference. Contents
    // differing only in slot 1 give 1, contents differing in slots 0 and 2 give -1, and equal
    // contents give -1.
    int differing = -1;
    for (std::size_t k = 0; k < a.functions.size(); ++k) {
        if (a.functions[k] == b.functions[k])
            continue;
        if (differing >= 0)
            return -1;
        differing = static_cast<int>(k);
    }
    return differing;
}

// A step named after what it changed.
QString StepName(const GraphContent& before, const GraphContent& after)
{
    // The tests run in this order and the first part found names the step, so a change to both the
    // view and the points is named after the axes.
    const Graph::Parts parts = DifferingParts(before, after);
    // A new view writes the range texts of the slots that follow the whole axis too.
    if (parts & (Graph::View | Graph::AxisTexts))
        return Tavik::tr("endring av aksene");
    if (parts & Graph::Functions) {
        // A single changed slot k picks its letter from "fgh": slot 0 gives f(x), slot 2 gives
        // h(x). Several slots changed at once get the general name.
        const int k = OnlyDifferingSlot(before, after);
        return k < 0 ? Tavik::tr("tegning av funksjonene")
                     : Tavik::tr("tegning av %1(x)").arg(QChar(u"fgh"[k]));
    }
    if (parts & (Graph::Points | Graph::PointLabels))
        return Tavik::tr("tegning av punktene");
    if (parts & Graph::LineExercise)
        return Tavik::tr("oppgaven");
    if (parts & Graph::Answer)
        return Tavik::tr("skriving av svaret");
    // Reached when only the switches differ.
    return Tavik::tr("etikettene");
}

}  // namespace

// One step of the history: the content before and after it.
class ContentStep : public QUndoCommand {
public:
    ContentStep(Graph& graph, GraphContent before, GraphContent after, const UndoStep& step)
        : graph_(graph), before_(std::move(before)), after_(std::move(after)), joining_(step.joining),
          madeAt_(QDateTime::currentMSecsSinceEpoch())
    {
        setText(step.name.isEmpty() ? StepName(before_, after_) : step.name);
    }

    void redo() override
    {
        // QUndoStack::push calls redo once straight away. That first time, the new content is
        // taken whole, including its "Rask zoom" value. Every later redo, like undo, keeps the
        // switch as it stands, so moving through the history never changes it.
        graph_.Apply(after_, !std::exchange(first_, false));
    }
    void undo() override { graph_.Apply(before_, true); }

    // QUndoStack never merges a step whose id is -1. Alone is the first enumerator, 0, so
    // returning it unchanged would let lone steps join one another.
    int id() const override { return joining_ == UndoStep::Alone ? -1 : joining_; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const ContentStep*>(other);
        // Time is measured from the last change taken in, so a run of changes each within 1500 ms
        // of the one before stays one step. Changes at 0, 1000 and 2200 ms join; changes at 0 and
        // 1600 ms do not.
        if (next->madeAt_ - madeAt_ > JoiningMilliseconds)
            return false;
        after_ = next->after_;
        madeAt_ = next->madeAt_;
        // A joined run that ends where it began is marked obsolete, so the stack can drop the
        // step.
        setObsolete(after_ == before_);
        return true;
    }

private:
    Graph& graph_;
    GraphContent before_;
    GraphContent after_;
    UndoStep::Joining joining_;
    qint64 madeAt_;
    bool first_ = true;
};

Graph::Graph(QObject* parent)
    : QObject(parent), content_(Repaired(StartContent())), saved_(CollectGraphFile(content_))
{
}

void Graph::Change(GraphContent content, const UndoStep& step)
{
    // Repairing before comparing makes a change that repairs back to the current content no change
    // at all.
    content = Repaired(std::move(content));
    if (content == content_)
        return;
    GraphContent zoomAsBefore = content;
    zoomAsBefore.RZoom = content_.RZoom;
    // When the contents differ only in "Rask zoom", the switch is applied directly with no history
    // step.
    if (zoomAsBefore == content_)
        Apply(std::move(content), false);
    else
        history_.push(new ContentStep(*this, content_, std::move(content), step));
}

void Graph::Apply(GraphContent content, bool keepZoom)
{
    if (keepZoom)
        content.RZoom = content_.RZoom;
    const Parts parts = DifferingParts(content_, content);
    if (!parts)
        return;
    // The state is read before and after, so FileStateChanged is sent only when the graph crosses
    // between modified and unmodified.
    const bool wasModified = IsModified();
    content_ = std::move(content);
    emit Changed(parts);
    if (IsModified() != wasModified)
        emit FileStateChanged();
}

void Graph::Open(GraphContent content, const QString& fileName, bool saved)
{
    // The history is cleared before the new content is applied, so no step can bring back the
    // previous file's content.
    history_.clear();
    Apply(Repaired(std::move(content)), false);
    fileName_ = fileName;
    saved_.reset();
    if (saved)
        saved_ = CollectGraphFile(content_);
    emit FileStateChanged();
}

void Graph::MarkSaved(const QString& fileName)
{
    fileName_ = fileName;
    saved_ = CollectGraphFile(content_);
    emit FileStateChanged();
}

bool Graph::IsModified() const
{
    // Only what a file keeps is compared. The label, zoom and equal-scale switches and the view's
    // font sizes therefore never make the graph count as changed.
    return !saved_ || CollectGraphFile(content_) != *saved_;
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
    // The exercise is compared with b's answer replaced by a's, so typing the answer sets only
    // Answer and not LineExercise.
    parts.setFlag(Graph::LineExercise, a.exercise != answered);
    parts.setFlag(Graph::Answer, a.exercise.ToPunkter != b.exercise.ToPunkter);
    parts.setFlag(Graph::Switches, a.Etiketter != b.Etiketter || a.RZoom != b.RZoom
                                          || a.equalScale != b.equalScale);
    return parts;
}
