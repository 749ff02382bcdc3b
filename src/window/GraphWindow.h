// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the features see it: the document, the menus to add items to, the graph to
// place controls on and draw on, and the redraw to take part in. The window keeps everything else
// to itself.

#include "graph/GraphContent.h"
#include "graph/Redraw.h"

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class Graph;
class GraphView;
struct Plan;
class Surface;

// The menus of the menu bar, in order.
enum class MenuName { Fil, Innstillinger, Data, Hjelpemidler, Rediger };

// The menu items the window makes itself, which features act on.
enum class MenuCommand { Aapne, Lagre, Skriv, Avslutt, Oppgave };

class GraphWindow {
public:
    virtual Graph& graph() = 0;
    // The window itself: the parent of a feature's dialogs and messages.
    virtual QWidget* widget() = 0;
    // The graph area: the parent of the controls that stand on the graph.
    virtual GraphView* graphView() = 0;
    // The plan of the last redraw.
    virtual const Plan& plan() = 0;

    virtual QAction* Command(MenuCommand command) = 0;
    // Appends an item to a menu, after the items already there.
    virtual QAction* AddMenuItem(MenuName menu, const QString& caption, const QKeySequence& shortcut = {},
                                 bool checkable = false) = 0;
    virtual QMenu* AddSubmenu(MenuName menu, const QString& caption) = 0;

    // A step of every redraw after the points and before the formula labels, such as a feature's marks
    // or the placing of its controls.
    virtual void AddRedrawStep(std::function<void(Surface&, const Plan&)> step) = 0;
    // Shows a control on the graph with its top left corner at a place in surface coordinates.
    virtual void PlaceControl(QWidget* control, Place place) = 0;
    // Asks for a redraw; every redraw asked for in one turn of the event loop is drawn once.
    virtual void RequestRedraw(Hva hva) = 0;
    // Asked before the window throws the graph's work away (closing, "Tilbakestill alt"): false
    // keeps it. Without a guard the work goes.
    virtual void SetDiscardGuard(std::function<bool()> mayDiscard) = 0;

protected:
    ~GraphWindow() = default;
};
