// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: shows the graph over its whole client area, carries the menu bar and the
// controls that stand on the graph, and owns the graph state.

#include "drawing/Axes.h"
#include "graph/GraphState.h"
#include "graph/Redraw.h"

#include <QMainWindow>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class AkseInput;
class ControlPlaces;
class FInput;
class XYInput;
class GraphView;
class TickLabelControls;
class ZoomLine;
class Surface;

class Hovedvindu : public QMainWindow, public GraphState, public GraphHost {
    Q_OBJECT
public:
    explicit Hovedvindu(QWidget* parent = nullptr);
    ~Hovedvindu() override;

    // The one redraw: the axes, then what `hva` names, the exercise's controls and the labels.
    void Oppdater(Hva hva) override;
    void ShowPointLabel(int i, bool visible) override;
    bool LabelsShown() const override;
    // The step of every redraw that places the exercise's controls with their points.
    void SetExercisePlacement(std::function<void()> place) { placeExercise_ = std::move(place); }
    // A step of every redraw that draws on the graph after the points, such as a feature's marks.
    void AddRedrawStep(std::function<void()> step) { redrawSteps_.push_back(std::move(step)); }

    Surface& surface();
    GraphView& graph() { return *graph_; }
    AkseInput& akseInput() { return *akseInput_; }
    FInput& fInput() { return *fInput_; }
    XYInput& xyInput() { return *xyInput_; }

    // The tick values of the last drawing of the axes.
    const AxisTicks& Ticks() const { return ticks_; }

    // Places a control on the graph with its top left corner at a surface point. The place is
    // kept as given and shown at the nearest pixel, again at every redraw.
    void PlaceControl(QWidget* control, double left, double top);
    // The place last given to a control, or where it stands if it was not placed so.
    QPointF PlaceOf(const QWidget* control) const;
    // A control's width and height in surface units.
    double UserWidthOf(const QWidget* control);
    double UserHeightOf(const QWidget* control);

    // Controls on the graph. Index 0 of XTall and YTall is the never-shown template.
    std::array<QLabel*, 31> XTall{};
    std::array<QLabel*, 31> YTall{};
    std::array<QLabel*, 10> P{};
    std::array<ZoomLine*, 4> ZoomLines{};  // Zoomh1, Zoomh2, Zoomv1, Zoomv2
    QLabel* OppgaveY = nullptr;
    QLineEdit* ToPunkter = nullptr;
    QPushButton* TegnLinje = nullptr;
    QPushButton* NyePunkter = nullptr;
    QLabel* R = nullptr;

    // The menus, which the features append their items to.
    QMenu* FileMenu = nullptr;
    QMenu* SettingsMenu = nullptr;
    QMenu* DataMenu = nullptr;
    QMenu* ToolsMenu = nullptr;

    // Menu items.
    QAction* Aapne = nullptr;
    QAction* Lagre = nullptr;
    QAction* Skriv = nullptr;
    QAction* Avslutt = nullptr;
    QAction* Aksene = nullptr;
    QAction* Resett = nullptr;
    QAction* RZoom = nullptr;
    QAction* Etiketter = nullptr;
    QAction* Oppgave = nullptr;
    QAction* PussUT = nullptr;
    QAction* Funksjon = nullptr;
    QAction* Punkter = nullptr;
    QAction* Lommeregner = nullptr;

    // Menu commands.
    void TilbakestillAlt();
    void Etiketter_Click();
    void PussUT_Click();
    void Lommeregner_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void CreateTickLabels();
    void CreatePointLabels();
    void CreateExerciseControls();
    void CreateMenus();
    void CreateDialogs();
    void GraphResized();
    void ShowReplacedUnits(double xUnit, double yUnit);
    void SkrivEtiketter();

    GraphView* graph_ = nullptr;
    std::unique_ptr<TickLabelControls> tickLabels_;
    std::unique_ptr<ControlPlaces> places_;
    AkseInput* akseInput_ = nullptr;
    FInput* fInput_ = nullptr;
    XYInput* xyInput_ = nullptr;
    std::function<void()> placeExercise_;
    std::vector<std::function<void()>> redrawSteps_;
    AxisTicks ticks_;
    bool loaded_ = false;
};
