// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Hovedvindu.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/XYInput.h"
#include "drawing/Axes.h"
#include "drawing/Curves.h"
#include "drawing/Points.h"
#include "labels/Etikett.h"
#include "platform/BusyCursor.h"
#include "platform/Fonts.h"
#include "platform/Translation.h"
#include "widgets/ShowModeless.h"
#include "window/ControlPlaces.h"
#include "window/GraphDescription.h"
#include "window/GraphView.h"
#include "window/MenuItems.h"
#include "window/MouseZoom.h"
#include "window/NoteOverGraph.h"
#include "window/TickLabelControls.h"
#include "window/ViewNavigation.h"
#include "window/WindowTitle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace {

// Marked for translation only; ShowTitle passes it through Tavik::tr at every call, so the title
// follows a change of language.
const char* const Title = QT_TRANSLATE_NOOP("Tavik", "Tavik versjon 0.97 (m/forbedret utskriftsrutine for fargeskriver)");

// The labels let the mouse through to the graph beneath, start hidden until ShowPointLabels places
// and shows them, and are named P0 to P9 after their index.
QLabel* MakePointLabel(QWidget* parent, int i)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("P%1").arg(i));
    label->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 12));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

}  // namespace

Hovedvindu::Hovedvindu(QWidget* parent) : QMainWindow(parent)
{
    // The view comes first: the tick labels, point labels, zoom, navigation and note made in Load
    // all take it or its surface.
    graphView_ = new GraphView(this);
    graphView_->setAccessibleName(Tavik::tr("Grafen"));
    graphView_->surface().BackColor = Colours::GraphBackground;
    setCentralWidget(graphView_);
    connect(graphView_, &GraphView::Resized, this, &Hovedvindu::GraphResized);
    // Any change of the document reaches GraphChanged; a change of file name or modified state
    // only retitles the window.
    connect(&graph_, &Graph::Changed, this, &Hovedvindu::GraphChanged);
    connect(&graph_, &Graph::FileStateChanged, this, &Hovedvindu::ShowTitle);
    Load();
}

Hovedvindu::~Hovedvindu() = default;

void Hovedvindu::Load()
{
    ShowTitle();
    // The menus must exist before ConnectDialogs and ConnectMenuCommands, which connect to the
    // actions made here, and before ShowSwitches sets their check marks.
    CreateMenus();
    tickLabels_ = std::make_unique<TickLabelControls>(*graphView_, graphView_->surface());
    CreatePointLabels();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
    ConnectDialogs();
    zoom_ = new MouseZoom(graph_, *graphView_, plan_);
    new ViewNavigation(graph_, *graphView_, *this);
    ConnectMenuCommands();
    note_ = std::make_unique<NoteOverGraph>(*graphView_);
    ShowSwitches();
    // The first drawing is only scheduled here; it happens once the window is exposed.
    RequestRedraw(Hva::alt);
}

void Hovedvindu::CreatePointLabels()
{
    // One label for each of the ten point slots, children of the graph view so they stand on the
    // graph.
    for (std::size_t i = 0; i < P.size(); ++i)
        P[i] = MakePointLabel(graphView_, static_cast<int>(i));
}

void Hovedvindu::CreateMenus()
{
    // Menus are added in the bar's order; actions kept in commands_ are reached through Command,
    // the rest through their members.
    menus_[MenuName::Fil] = AddMenuBarMenu(Tavik::tr("Fil"));
    commands_[MenuCommand::Aapne] = AddMenuItem(MenuName::Fil, Tavik::tr("Åpne"), QKeySequence(Qt::CTRL | Qt::Key_O));
    commands_[MenuCommand::Lagre] = AddMenuItem(MenuName::Fil, Tavik::tr("Lagre"), QKeySequence(Qt::CTRL | Qt::Key_S));
    commands_[MenuCommand::Skriv] = AddMenuItem(MenuName::Fil, Tavik::tr("Skriv ut"), QKeySequence(Qt::CTRL | Qt::Key_P));
    commands_[MenuCommand::Avslutt] = AddMenuItem(MenuName::Fil, Tavik::tr("Avslutt"));
    menus_[MenuName::Innstillinger] = AddMenuBarMenu(Tavik::tr("Innstillinger"));
    Aksene = AddMenuItem(MenuName::Innstillinger, Tavik::tr("Aksene"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Resett = AddMenuItem(MenuName::Innstillinger, Tavik::tr("Tilbakestill alt"));
    RZoom = AddMenuItem(MenuName::Innstillinger, Tavik::tr("Rask zoom (av/på)"), QKeySequence(Qt::CTRL | Qt::Key_Z), true);
    Etiketter = AddMenuItem(MenuName::Innstillinger, Tavik::tr("Etiketter (av/på)"), QKeySequence(Qt::CTRL | Qt::Key_E), true);
    commands_[MenuCommand::Oppgave] = AddMenuItem(MenuName::Innstillinger, Tavik::tr("Oppgave (av/på)"), {}, true);
    PussUT = AddMenuItem(MenuName::Innstillinger, Tavik::tr("Puss ut"));
    menus_[MenuName::Data] = AddMenuBarMenu(Tavik::tr("Data"));
    Funksjon = AddMenuItem(MenuName::Data, Tavik::tr("Funkjson"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Punkter = AddMenuItem(MenuName::Data, Tavik::tr("Punkter"));
    menus_[MenuName::Hjelpemidler] = AddMenuBarMenu(Tavik::tr("Hjelpemidler"));
    Lommeregner = AddMenuItem(MenuName::Hjelpemidler, Tavik::tr("Lommeregner'n"), QKeySequence(Qt::CTRL | Qt::Key_L));
    CreateEditMenu();
}

// A menu of the menu bar; Alt and its first letter open it, and F10 goes to the bar.
QMenu* Hovedvindu::AddMenuBarMenu(const QString& title)
{
    return menuBar()->addMenu(QLatin1Char('&') + title);
}

// "Angre" and "Gjør om" name the step they take. Ctrl+Z is "Rask zoom", so undo has keys of its own.
void Hovedvindu::CreateEditMenu()
{
    menus_[MenuName::Rediger] = AddMenuBarMenu(Tavik::tr("Rediger"));
    undo_ = AddMenuItem(MenuName::Rediger, Tavik::tr("Angre"));
    undo_->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z)});
    redo_ = AddMenuItem(MenuName::Rediger, Tavik::tr("Gjør om"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QUndoStack& history = graph_.History();
    connect(undo_, &QAction::triggered, &history, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, &history, &QUndoStack::redo);
    // Both a step and a change of the clean state relabel the items; the call below sets them
    // before any change, disabled on an empty history.
    connect(&history, &QUndoStack::indexChanged, this, &Hovedvindu::ShowHistorySteps);
    connect(&history, &QUndoStack::cleanChanged, this, &Hovedvindu::ShowHistorySteps);
    ShowHistorySteps();
}

void Hovedvindu::ShowHistorySteps()
{
    const QUndoStack& history = graph_.History();
    undo_->setEnabled(history.canUndo());
    // With an undo step named "Punkt" the item reads "Angre Punkt"; with none it is disabled and
    // reads just "Angre".
    undo_->setText(history.canUndo() ? Tavik::tr("Angre %1").arg(history.undoText()) : Tavik::tr("Angre"));
    redo_->setEnabled(history.canRedo());
    redo_->setText(history.canRedo() ? Tavik::tr("Gjør om %1").arg(history.redoText()) : Tavik::tr("Gjør om"));
}

void Hovedvindu::changeEvent(QEvent* event)
{
    // The title and the undo and redo texts are built in code, so they are rebuilt in the new
    // language.
    if (event->type() == QEvent::LanguageChange) {
        ShowTitle();
        ShowHistorySteps();
    }
    QMainWindow::changeEvent(event);
}

// The dialogs are views of the document, made when first opened.
void Hovedvindu::ConnectDialogs()
{
    // Each dialog is made on its first trigger with this window as parent, which owns it; the
    // returned pointers are not kept.
    ShowWhenTriggered<AkseInput>(Aksene, this, [this] { return new AkseInput(graph_, this); });
    ShowWhenTriggered<FInput>(Funksjon, this, [this] { return new FInput(graph_, this); });
    ShowWhenTriggered<XYInput>(Punkter, this, [this] { return new XYInput(graph_, this); });
}

QAction* Hovedvindu::Command(MenuCommand command)
{
    return commands_.at(command);
}

QAction* Hovedvindu::AddMenuItem(MenuName menu, const QString& caption, const QKeySequence& shortcut, bool checkable)
{
    // The :: calls the free AddMenuItem on the menu looked up here, not this member again.
    return ::AddMenuItem(menus_.at(menu), caption, shortcut, checkable);
}

QMenu* Hovedvindu::AddSubmenu(MenuName menu, const QString& caption)
{
    return menus_.at(menu)->addMenu(caption);
}

void Hovedvindu::AddRedrawStep(std::function<void(Surface&, const Plan&)> step)
{
    // Steps run in the order added, at every redraw, with the surface and the plan just resolved.
    redrawSteps_.push_back(std::move(step));
}

void Hovedvindu::PlaceControl(QWidget* control, Place place)
{
    ShowControlAt(*control, graphView_->surface(), place);
}

void Hovedvindu::SetDiscardGuard(std::function<bool()> mayDiscard)
{
    mayDiscard_ = std::move(mayDiscard);
}

bool Hovedvindu::MayDiscard() const
{
    return !mayDiscard_ || mayDiscard_();
}

void Hovedvindu::ShowTitle()
{
    setWindowTitle(WindowTitle(Tavik::tr(Title), graph_.FileName(), graph_.IsModified()));
}

void Hovedvindu::RequestRedraw(Hva hva)
{
    // Requests are merged: only the first in a turn queues DrawRequested, later ones overwrite
    // pending_, so the last Hva asked for is the one drawn.
    const bool scheduled = pending_.has_value();
    pending_ = hva;
    if (!scheduled)
        QMetaObject::invokeMethod(this, &Hovedvindu::DrawRequested, Qt::QueuedConnection);
}

// A window not on the screen yet draws when it is exposed, at the size it is shown in: while it is
// laid out before its first frame, it is resized more than once.
void Hovedvindu::DrawRequested()
{
    // While not exposed nothing is drawn and pending_ stays, so the expose filter or the next
    // update request draws it at the size then shown.
    if (pending_ && windowHandle() && windowHandle()->isExposed())
        Oppdater(*pending_);
}

// A redraw asked for is drawn before the window paints, so that no frame, the first one included,
// shows an older drawing than the document's.
bool Hovedvindu::event(QEvent* event)
{
    // An update request comes before the widgets paint, so a pending redraw lands in the image in
    // time.
    if (event->type() == QEvent::UpdateRequest)
        DrawRequested();
    return QMainWindow::event(event);
}

// The first frame, and every frame after the window was covered, is painted on the window's
// exposure rather than on an update request.
bool Hovedvindu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose)
        DrawRequested();
    return QMainWindow::eventFilter(watched, event);
}

void Hovedvindu::showEvent(QShowEvent* event)
{
    // Expose events go to the native window, which exists once shown, so the filter is installed
    // on it here rather than in the constructor.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    QMainWindow::showEvent(event);
}

// A redraw still to come would draw a newer plan: it is drawn now.
const Plan& Hovedvindu::plan()
{
    if (pending_)
        Oppdater(*pending_);
    return plan_;
}

void Hovedvindu::Oppdater(Hva hva)
{
    // Cleared first: a request made while drawing, by a step say, then queues a new redraw instead
    // of being swallowed.
    pending_.reset();
    BusyCursor busy;
    // The plan is resolved at every redraw; hva only chooses what is drawn, so Hva::aksene gives
    // the axes, point labels, steps and formula labels without curves or points.
    plan_ = Resolve(graph_.Content());
    Surface& surface = graphView_->surface();
    surface.Cls();
    TegnAkser(surface, plan_, *tickLabels_);
    if (hva == Hva::alt || hva == Hva::funksjoner)
        TegnFunksjon(surface, plan_);
    if (hva == Hva::alt || hva == Hva::punkter)
        DrawPointMarkers(surface, plan_.points, plan_.view.Xmin, plan_.view.Xmaks);
    ShowPointLabels();
    for (const auto& step : redrawSteps_)
        step(surface, plan_);
    SkrivEtiketter();
    graphView_->setAccessibleDescription(GraphDescription(graph_.Content()));
    // Nothing reaches the screen until ShowDrawing ends painting and schedules the repaint.
    graphView_->ShowDrawing();
}

void Hovedvindu::ShowPointLabels()
{
    for (std::size_t i = 0; i < P.size(); ++i) {
        // Text, place and visibility come from the document, so a hidden label is still placed,
        // ready for when it is shown.
        const PointLabelState& label = graph_.PointLabel(static_cast<int>(i));
        P[i]->setText(label.caption);
        P[i]->adjustSize();
        PlaceControl(P[i], label.place);
        P[i]->setVisible(label.shown);
    }
    // The exercise's two labels stand in front of its other controls.
    if (graph_.Exercise().Oppgave) {
        P[0]->raise();
        P[1]->raise();
    }
}

void Hovedvindu::SkrivEtiketter()
{
    // Each formula label of the plan is written on the surface, last in the redraw so it stands
    // over the curves and marks.
    for (const FormulaLabel& label : plan_.labels)
        SkrivEtikett(graphView_->surface(), plan_.view, label.slot, label.text, label.x, label.y, label.colour);
}

// The check marks show the document's switches.
void Hovedvindu::ShowSwitches()
{
    // setChecked does not emit triggered, which the switches' handlers listen to, so showing the
    // switches changes nothing in the document.
    RZoom->setChecked(graph_.QuickZoom());
    Etiketter->setChecked(graph_.LabelsOn());
    commands_.at(MenuCommand::Oppgave)->setChecked(graph_.Exercise().Oppgave);
}

void Hovedvindu::GraphChanged(Graph::Parts parts)
{
    ShowSwitches();
    // A change of the answer alone needs no redraw; any other parts redraw everything. The
    // switches are shown in either case.
    if (parts != Graph::Answer)
        RequestRedraw(Hva::alt);
}

void Hovedvindu::GraphResized()
{
    if (!isMinimized())
        RequestRedraw(Hva::alt);
}

void Hovedvindu::closeEvent(QCloseEvent* event)
{
    // When the guard keeps the work the close is ignored and the window stays open.
    if (!MayDiscard()) {
        event->ignore();
        return;
    }
    // Every other top-level window, the dialogs among them, is closed before the application
    // quits.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this)
            window->close();
    event->accept();
    QCoreApplication::quit();
}
