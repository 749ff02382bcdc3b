// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFiles.h"

#include "graph/GraphFileFields.h"
#include "files/GraphFileDrop.h"
#include "files/GraphFileFormat.h"
#include "files/GraphFileStore.h"
#include "files/HenteForm.h"
#include "files/LagreForm.h"
#include "files/RecentFiles.h"
#include "files/UndrawableFunctions.h"
#include "files/UnsavedChanges.h"
#include "graph/Graph.h"
#include "platform/BusyCursor.h"
#include "platform/RegularFile.h"
#include "platform/Translation.h"
#include "widgets/MessageBox.h"
#include "widgets/Question.h"
#include "widgets/ShowModeless.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>

#include <memory>

namespace {

// The file a name stands for now: the file dialogs move the current directory a relative name is read in.
QString WholeFileName(const QString& name)
{
    // Resolved at the time of the call, because the current directory can move between calls.
    return QFileInfo(name).absoluteFilePath();
}

template <typename Dialog>
void ShowFileDialog(QWidget* main, QPointer<Dialog>& dialog, GraphFileAction action)
{
    // QPointer becomes null once the dialog is deleted, and only then is a new one made with this
    // action. A dialog still alive keeps the action it was made with, and the one passed here is
    // dropped.
    if (!dialog)
        dialog = new Dialog(main, std::move(action));
    ShowModeless(*dialog);
}

}  // namespace

bool SaveGraphFile(Graph& graph, const QString& typedName, QWidget* messageParent)
{
    return WriteGraphFile(graph, SaveFileName(typedName), messageParent);
}

bool WriteGraphFile(Graph& graph, const QString& name, QWidget* messageParent)
{
    try {
        // The busy cursor lasts only while encoding and writing, and ends before any message is
        // shown.
        const BusyCursor busy;
        WriteGraphFileBytes(name, EncodeGraphFile(CollectGraphFile(graph.Content())));
        // Marked saved only after the write succeeds, so a failed write leaves the graph still
        // counted as changed.
        graph.MarkSaved(WholeFileName(name));
        RememberRecentFile(name);
        return true;
    } catch (const GraphFileFault& fault) {
        ShowMessage(messageParent, Tavik::tr("Kan ikke lagre grafen i %1.\n\n%2").arg(ShownFileName(name), fault.message));
        return false;
    }
}

bool SaveGraphFileAs(Graph& graph, const QString& typedName, QWidget* messageParent)
{
    const QString name = SaveFileName(typedName);
    // Only an existing regular file that is not the graph's own counts as another. If the graph's
    // own file is gone, any file already at the name is asked about.
    const bool another = KindAt(name) == NameKind::RegularFile &&
                         !(QFileInfo::exists(graph.FileName()) && SameFile(name, graph.FileName()));
    // Only the first answer, "Erstatt", goes on to write; any other answer cancels.
    if (another && Ask(messageParent, {Tavik::tr("Filen «%1» finnes. Vil du erstatte den?").arg(QFileInfo(name).fileName()),
                                       {{Tavik::tr("Erstatt"), ButtonRole::Destructive},
                                        {Tavik::tr("Avbryt"), ButtonRole::Reject}},
                                       1,
                                       1}) != 0)
        return false;
    return WriteGraphFile(graph, name, messageParent);
}

QString LoadGraphFile(Graph& graph, const QString& name)
{
    GraphFile file;
    try {
        const BusyCursor busy;
        // Decoding completes before the graph is touched, so a refused file leaves the open graph
        // as it was.
        file = DecodeGraphFile(ReadGraphFileBytes(name));
    } catch (const GraphFileFault& fault) {
        return Tavik::tr("Kan ikke åpne %1.\n\n%2").arg(ShownFileName(name), fault.message);
    }
    graph.Open(ApplyGraphFile(graph.Content(), file), WholeFileName(name));
    return {};
}

bool EveryFunctionDrawable(const Graph& graph, const QString& name)
{
    const QStringList undrawable = UndrawableFunctions(graph.Content());
    // message is a copy, so replacing its line breaks with ": " keeps each function to one stderr
    // line without changing the list.
    for (QString message : undrawable)
        QTextStream(stderr) << Tavik::tr("Kan ikke regne ut en funksjon i %1: %2")
                                   .arg(ShownFileName(name), message.replace(u'\n', QStringLiteral(": ")))
                            << '\n';
    return undrawable.isEmpty();
}

bool OpenGraphFile(Graph& graph, const QString& name, QWidget* messageParent)
{
    const QString refusal = LoadGraphFile(graph, name);
    if (!refusal.isEmpty()) {
        ShowMessage(messageParent, refusal);
        return false;
    }
    // Recorded only after a successful read. Functions that cannot be drawn do not stop the file
    // from opening.
    RememberRecentFile(name);
    if (const QStringList undrawable = UndrawableFunctions(graph.Content()); !undrawable.isEmpty())
        ShowMessage(messageParent, Tavik::tr("Grafen er åpnet, men Tavik kan ikke regne ut alle funksjonene i den. "
                                             "Teksten er beholdt, så du kan rette den i funksjonsvinduet.\n\n%1")
                                       .arg(undrawable.join(QStringLiteral("\n\n"))));
    return true;
}

bool SaveGraph(GraphWindow& window)
{
    Graph& graph = window.graph();
    if (!graph.FileName().isEmpty())
        return WriteGraphFile(graph, graph.FileName(), window.widget());
    bool saved = false;
    // saved holds the result of the last save attempt made from the dialog.
    LagreForm dialog(window.widget(), [&graph, &saved](const QString& name, QWidget* parent) {
        return saved = SaveGraphFileAs(graph, name, parent);
    });
    // The dialog lives on the stack, so it must not delete itself when closed.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.exec();
    return saved;
}

void ConnectGraphFiles(GraphWindow& window)
{
    QWidget* main = window.widget();
    Graph& graph = window.graph();
    // Shared so that every copy of the connected lambdas sees the same dialog pointer, and the
    // pointer outlives this function.
    auto hente = std::make_shared<QPointer<HenteForm>>();
    auto lagre = std::make_shared<QPointer<LagreForm>>();
    // Shared by "Lagre" for a graph without a file and by "Lagre som…", so both reuse one save
    // dialog.
    const auto saveAs = [main, &graph, lagre] {
        ShowFileDialog(main, *lagre, [&graph](const QString& name, QWidget* parent) {
            return SaveGraphFileAs(graph, name, parent);
        });
    };
    QObject::connect(window.Command(MenuCommand::Aapne), &QAction::triggered, main, [main, &window, hente] {
        ShowFileDialog(main, *hente, [&window](const QString& name, QWidget* parent) {
            // The && asks about unsaved work first and reads the file only if the user lets it go.
            return MayDiscardChanges(window) && OpenGraphFile(window.graph(), name, parent);
        });
    });
    QObject::connect(window.Command(MenuCommand::Lagre), &QAction::triggered, main, [&graph, &window, saveAs] {
        if (graph.FileName().isEmpty())
            saveAs();
        else
            WriteGraphFile(graph, graph.FileName(), window.widget());
    });
    QAction* saveAsItem = window.AddMenuItem(MenuName::Fil, Tavik::tr("Lagre som…"),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QObject::connect(saveAsItem, &QAction::triggered, main, saveAs);
    // The window asks the same question before it discards the graph.
    window.SetDiscardGuard([&window] { return MayDiscardChanges(window); });
    AcceptDroppedGraphFiles(window);
}
