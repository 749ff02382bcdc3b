// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: shows the graph document over its whole client area, carries the menu bar and
// the controls that stand on the graph, and redraws when the document changes.

#include "graph/Graph.h"
#include "graph/Plan.h"
#include "window/GraphWindow.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class MouseZoom;
class NoteOverGraph;
class TickLabelControls;

class Hovedvindu : public QMainWindow, public GraphWindow {
    Q_OBJECT
public:
    explicit Hovedvindu(QWidget* parent = nullptr);
    ~Hovedvindu() override;

    // The one redraw, at once: the axes, then what `hva` names, the feature steps, the labels.
    void Oppdater(Hva hva);

    Graph& graph() override { return graph_; }
    QWidget* widget() override { return this; }
    GraphView* graphView() override { return graphView_; }
    const Plan& plan() override;
    QAction* Command(MenuCommand command) override;
    QAction* AddMenuItem(MenuName menu, const QString& caption, const QKeySequence& shortcut = {},
                         bool checkable = false) override;
    QMenu* AddSubmenu(MenuName menu, const QString& caption) override;
    void AddRedrawStep(std::function<void(Surface&, const Plan&)> step) override;
    void PlaceControl(QWidget* control, Place place) override;
    void RequestRedraw(Hva hva) override;
    void SetDiscardGuard(std::function<bool()> mayDiscard) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Load();
    void CreatePointLabels();
    void CreateMenus();
    void ConnectDialogs();
    void ConnectMenuCommands();
    void GraphChanged(Graph::Parts parts);
    void GraphResized();
    void DrawRequested();
    void ShowSwitches();
    void ShowPointLabels();
    void SkrivEtiketter();
    void ShowTitle();
    void CreateEditMenu();
    QMenu* AddMenuBarMenu(const QString& title);
    void ShowHistorySteps();
    bool MayDiscard() const;

    // Menu commands.
    void TilbakestillAlt();
    void RZoom_Click(bool on);
    void Etiketter_Click();
    void PussUT_Click();
    void Lommeregner_Click();

    Graph graph_;
    Plan plan_;
    GraphView* graphView_ = nullptr;
    std::unique_ptr<TickLabelControls> tickLabels_;
    MouseZoom* zoom_ = nullptr;
    std::unique_ptr<NoteOverGraph> note_;
    std::vector<std::function<void(Surface&, const Plan&)>> redrawSteps_;
    std::function<bool()> mayDiscard_;
    std::map<MenuName, QMenu*> menus_;
    std::map<MenuCommand, QAction*> commands_;
    QAction* Aksene = nullptr;
    QAction* Resett = nullptr;
    QAction* RZoom = nullptr;
    QAction* Etiketter = nullptr;
    QAction* PussUT = nullptr;
    QAction* Funksjon = nullptr;
    QAction* Punkter = nullptr;
    QAction* Lommeregner = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // The points' coordinate labels on the graph.
    std::array<QLabel*, 10> P{};
    // The redraw asked for and not yet drawn.
    std::optional<Hva> pending_;
};
