// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/DrawInSlot.h"

#include "graph/Graph.h"

void DrawInSlot(Graph& graph, int k, const QString& expression, std::optional<bool> radianer)
{
    graph.Edit([k, &expression, radianer](GraphContent& content) {
        FunctionSlot& slot = content.functions.at(static_cast<std::size_t>(k));
        slot.FavX = expression;
        slot.Radianer = radianer.value_or(slot.Radianer);
        slot.AlleX = true;  // "Hele aksen": the range is the axis's, as ticking the box gives it
        slot.FXfra = content.axes.MiniX;
        slot.FXtil = content.axes.MaksiX;
    });
}
