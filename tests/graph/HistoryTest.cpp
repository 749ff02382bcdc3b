// SPDX-License-Identifier: GPL-3.0-or-later
// The document's history and whether it is changed: every kind of change undone and redone back to
// the same document, the steps' names, typing joined into one step, "Rask zoom" left alone, and the
// changed state measured against the file the graph belongs to.
#include "graph/Graph.h"
#include "graph/GraphFileFields.h"

#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each entry is a named change and the full undo text it must get, including the leading "Angre ".
struct Edit {
    const char* what;
    std::function<void(GraphContent&)> change;
    const char* undoText;
};

// Drawing f is reused across the tests below as a plain, named step.
void DrawF(GraphContent& c)
{
    c.functions[0].FavX = QStringLiteral("x^2-3");
}

// There is one entry for each kind of change the history names: functions, a sample count, Hele
// aksen, points, axes, a zoom, the exercise and labels.
const std::vector<Edit> Edits{
    {"a function drawn", DrawF, "Angre tegning av f(x)"},
    {"h drawn", [](GraphContent& c) { c.functions[2].FavX = QStringLiteral("sin(x)"); }, "Angre tegning av h(x)"},
    {"two functions at once",
     [](GraphContent& c) {
         // Two slots drawn in one edit take the plural name instead of a slot's own.
         c.functions[0].FavX = QStringLiteral("x");
         c.functions[1].FavX = QStringLiteral("2*x");
     },
     "Angre tegning av funksjonene"},
    {"a sample count", [](GraphContent& c) { c.functions[1].AntPlott = QStringLiteral("400"); }, "Angre tegning av g(x)"},
    {"Hele aksen off", [](GraphContent& c) { c.functions[0].AlleX = false; }, "Angre tegning av f(x)"},
    {"points", [](GraphContent& c) { c.points[3].YPunkt = QStringLiteral("2"); }, "Angre tegning av punktene"},
    {"axes", [](GraphContent& c) { c.axes.MaksiX = QStringLiteral("40"); }, "Angre endring av aksene"},
    {"a zoom", [](GraphContent& c) { c = WithView(c, GraphState{.Xmin = -1, .Xmaks = 1, .Ymin = -1, .Ymaks = 1, .Xenh = 1, .Yenh = 1}); },
     "Angre endring av aksene"},
    {"the exercise on", [](GraphContent& c) { c.exercise.Oppgave = true; }, "Angre oppgaven"},
    {"labels", [](GraphContent& c) { c.Etiketter = true; }, "Angre etikettene"},
};

}  // namespace

// Each edit goes onto a graph that already has one step (g drawn as 1/x). Two undos must then
// reach a fresh Graph's content and leave it unmodified.
TEST(History, EveryChangeIsUndoneAndRedoneBackToTheSameDocumentAndFile)
{
    for (const Edit& edit : Edits) {
        Graph graph;
        graph.Edit([](GraphContent& c) { c.functions[1].FavX = QStringLiteral("1/x"); });
        const GraphContent before = graph.Content();
        graph.Edit(edit.change);
        const GraphContent after = graph.Content();
        ASSERT_FALSE(after == before) << edit.what;
        // The history's undo text lacks the prefix, so substr(6) drops the six characters of
        // "Angre " before comparing.
        EXPECT_EQ(graph.History().undoText().toStdString(), std::string(edit.undoText).substr(6)) << edit.what;
        graph.History().undo();
        EXPECT_TRUE(graph.Content() == before) << edit.what;
        // The collected file fields are compared too, so an undo restores what a save would write
        // and not only the in-memory content.
        EXPECT_EQ(CollectGraphFile(graph.Content()), CollectGraphFile(before)) << edit.what;
        graph.History().redo();
        EXPECT_TRUE(graph.Content() == after) << edit.what;
        graph.History().undo();
        graph.History().undo();
        EXPECT_TRUE(graph.Content() == Graph().Content()) << edit.what;
        EXPECT_FALSE(graph.IsModified()) << edit.what;
    }
}

// Resetting a fresh graph changes nothing, so it adds no step and emits nothing. Change's second
// argument supplies the step's name.
TEST(History, AStepNamedByItsMakerAndTheSignalOfAnUndo)
{
    Graph graph;
    QSignalSpy changes(&graph, &Graph::Changed);
    graph.Change(ResetContent(graph.Content()));
    EXPECT_EQ(changes.count(), 0) << "nothing changed, no step";
    graph.Edit(DrawF);
    graph.Change(ResetContent(graph.Content()), {QStringLiteral("Tilbakestill alt")});
    EXPECT_EQ(graph.History().undoText(), QStringLiteral("Tilbakestill alt"));
    changes.clear();
    // Undoing the reset emits one Changed whose parts hold only Functions, since f was the only
    // thing the reset altered.
    graph.History().undo();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<Graph::Parts>(), Graph::Parts(Graph::Functions));
    EXPECT_EQ(graph.Slot(0).FavX, QStringLiteral("x^2-3"));
}

// Toggling quick zoom adds no step, so canUndo stays false. Undo and redo keep whatever quick zoom
// value is current rather than restoring an older one.
TEST(History, RaskZoomIsNoStepAndUndoLeavesItAsItIs)
{
    Graph graph;
    graph.Edit([](GraphContent& c) { c.RZoom = false; });
    EXPECT_FALSE(graph.History().canUndo());
    graph.Edit(DrawF);
    graph.Edit([](GraphContent& c) { c.RZoom = true; });
    graph.History().undo();
    EXPECT_TRUE(graph.Slot(0).FavX.isEmpty());
    EXPECT_TRUE(graph.QuickZoom());
    graph.Edit([](GraphContent& c) { c.RZoom = false; });
    graph.History().redo();
    EXPECT_EQ(graph.Slot(0).FavX, QStringLiteral("x^2-3"));
    EXPECT_FALSE(graph.QuickZoom());
}

// Edits passed the same AnswerTyping step merge into one history entry, and undoing it reverts all
// four keystrokes at once.
TEST(History, TypingJoinsIntoOneStepUntilAPauseAndTypingBackIsNoStep)
{
    Graph graph;
    const UndoStep typing{QStringLiteral("skriving"), UndoStep::AnswerTyping};
    for (const char* text : {"2", "2x", "2x+", "2x+1"})
        graph.Edit([text](GraphContent& c) { c.exercise.ToPunkter = QString::fromLatin1(text); }, typing);
    EXPECT_EQ(graph.History().count(), 1);
    graph.History().undo();
    EXPECT_TRUE(graph.Exercise().ToPunkter.isEmpty());
    graph.History().redo();
    EXPECT_EQ(graph.Exercise().ToPunkter, QStringLiteral("2x+1"));
    graph.Edit(DrawF);
    // Typing "3" and then back to "2x+1" leaves the answer as it was, so the typing step vanishes.
    // The drawing of f is left on top as entry 1.
    graph.Edit([](GraphContent& c) { c.exercise.ToPunkter = QStringLiteral("3"); }, typing);
    graph.Edit([](GraphContent& c) { c.exercise.ToPunkter = QStringLiteral("2x+1"); }, typing);
    EXPECT_EQ(graph.History().count(), 2) << "typed back to where it was: the step is gone";
    EXPECT_EQ(graph.History().undoText(), graph.History().text(1));
}

// IsModified compares the content with the file fields of the graph's file, not with the history.
// Changes no file keeps, or changes undone by hand, therefore leave it unmodified.
TEST(ChangedState, ComparedWithTheFileTheGraphBelongsTo)
{
    Graph graph;
    QSignalSpy state(&graph, &Graph::FileStateChanged);
    EXPECT_FALSE(graph.IsModified());
    graph.Edit([](GraphContent& c) { c.RZoom = false; });
    EXPECT_FALSE(graph.IsModified()) << "no file keeps the zoom switch";
    graph.Edit(DrawF);
    EXPECT_TRUE(graph.IsModified());
    // FileStateChanged has fired once, for the move from unmodified to modified by the drawing of
    // f.
    EXPECT_EQ(state.count(), 1);
    graph.Edit([](GraphContent& c) { c.functions[0].FavX.clear(); });
    EXPECT_FALSE(graph.IsModified()) << "changed back by hand";
    graph.Edit(DrawF);
    // MarkSaved records the file name and makes the current content the saved one, without
    // clearing the history.
    graph.MarkSaved(QStringLiteral("/tmp/graf.tvk"));
    EXPECT_FALSE(graph.IsModified());
    EXPECT_EQ(graph.FileName(), QStringLiteral("/tmp/graf.tvk"));
    EXPECT_TRUE(graph.History().canUndo()) << "saving keeps the history";
    graph.History().undo();
    EXPECT_TRUE(graph.IsModified()) << "undone past the save";
    graph.History().redo();
    EXPECT_FALSE(graph.IsModified());
}

// Open replaces the content and clears the history. With its third argument false, the opened
// graph keeps its file name but counts as unsaved.
TEST(ChangedState, OpeningStartsANewHistoryAndABroughtBackGraphIsUnsaved)
{
    Graph graph;
    graph.Edit(DrawF);
    GraphContent opened = graph.Content();
    opened.functions[1].FavX = QStringLiteral("x+1");
    graph.Open(opened, QStringLiteral("/tmp/a.tvk"));
    EXPECT_FALSE(graph.History().canUndo());
    EXPECT_FALSE(graph.IsModified());
    EXPECT_EQ(graph.Slot(1).FavX, QStringLiteral("x+1"));
    graph.Open(opened, QStringLiteral("/tmp/a.tvk"), false);
    EXPECT_TRUE(graph.IsModified());
    EXPECT_EQ(graph.FileName(), QStringLiteral("/tmp/a.tvk"));
}
