// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ConnectNavigation.h"

#include "graph/Graph.h"
#include "navigation/ViewFitting.h"
#include "platform/Translation.h"
#include "window/GraphView.h"
#include "window/GraphWindow.h"
#include "window/ViewChange.h"

#include <QAction>

namespace {

// The switch and the y range it gives are one step, so "Angre" takes back both.
void SwitchEqualScale(GraphWindow& window, bool on)
{
    Graph& graph = window.graph();
    GraphContent content = graph.Content();
    // Switching off changes only the flag and keeps the current ranges. Switching on also
    // recomputes the ranges from the graph widget's pixel size.
    content.equalScale = on;
    if (on)
        content = WithView(content, EqualScaled(content.state, PixelSizeOf(*window.graphView())));
    // A single Change with a single caption makes the flag and the range one step that can be
    // undone.
    graph.Change(std::move(content), {Tavik::tr("Lik skala på aksene")});
}

}  // namespace

void ConnectNavigation(GraphWindow& window)
{
    QAction* fit = window.AddMenuItem(MenuName::Innstillinger, Tavik::tr("Tilpass visningen"));
    QAction* equal = window.AddMenuItem(MenuName::Innstillinger, Tavik::tr("Lik skala på aksene"), {}, true);
    // This creates the window's ViewFitting now, instead of at the first click.
    FittingOf(window);
    QObject::connect(fit, &QAction::triggered, fit, [&window] { FittingOf(window).Fit(); });
    QObject::connect(equal, &QAction::triggered, equal, [&window](bool on) { SwitchEqualScale(window, on); });
    Graph& graph = window.graph();
    // The check mark follows the content after every change, including an undo that changes
    // equalScale. setChecked emits toggled, not triggered, so this does not call SwitchEqualScale
    // again.
    QObject::connect(&graph, &Graph::Changed, equal, [equal, &graph] { equal->setChecked(graph.Content().equalScale); });
}
