// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UnsavedChanges.h"

#include "files/GraphFiles.h"
#include "graph/Graph.h"
#include "platform/Translation.h"
#include "widgets/Question.h"
#include "window/GraphWindow.h"

#include <QFileInfo>

namespace {

// The values are the buttons' indices in the order the question lists them: Save 0, DoNotSave 1,
// Cancel 2.
enum Answer { Save, DoNotSave, Cancel };

}  // namespace

bool MayDiscardChanges(GraphWindow& window)
{
    const Graph& graph = window.graph();
    if (!graph.IsModified())
        return true;
    // The name without its folder, as in "a.tvk" for "/somewhere/a.tvk"; "Uten navn" when the
    // graph has no file yet.
    const QString name = graph.FileName().isEmpty() ? Tavik::tr("Uten navn") : QFileInfo(graph.FileName()).fileName();
    const Question question{Tavik::tr("Vil du lagre endringene i «%1»?").arg(name),
                            {{Tavik::tr("Lagre"), ButtonRole::Accept},
                             {Tavik::tr("Ikke lagre"), ButtonRole::Destructive},
                             {Tavik::tr("Avbryt"), ButtonRole::Reject}},
                            Save,
                            Cancel};
    switch (Ask(window.widget(), question)) {
    case Save:
        // SaveGraph's result is passed on, so a save that fails or is given up keeps the work.
        return SaveGraph(window);
    case DoNotSave:
        return true;
    // Cancel and any other answer keep the work.
    default:
        return false;
    }
}
