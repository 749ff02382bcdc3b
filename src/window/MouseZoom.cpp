// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MouseZoom.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "graph/AxisScale.h"
#include "platform/QtText.h"
#include "platform/Surface.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"
#include "window/ZoomLine.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;

enum ZoomLineIndex { Zoomh1, Zoomh2, Zoomv1, Zoomv2 };

// The largest tick strictly below the value. Beyond the outermost label the grid of the old
// unit goes on, so the snap takes the next multiple of the unit.
double TickBelow(const std::vector<double>& ticks, double value, double unit)
{
    std::optional<double> below;
    for (double tick : ticks)
        if (tick < value && (!below || tick > *below))
            below = tick;
    if (below)
        return *below;
    const double steps = std::ceil(value / unit) - 1;
    const double tick = Avrund(steps * unit, 6);
    return tick < value ? tick : Avrund((steps - 1) * unit, 6);
}

double TickAbove(const std::vector<double>& ticks, double value, double unit)
{
    std::optional<double> above;
    for (double tick : ticks)
        if (tick > value && (!above || tick < *above))
            above = tick;
    if (above)
        return *above;
    const double steps = std::floor(value / unit) + 1;
    const double tick = Avrund(steps * unit, 6);
    return tick > value ? tick : Avrund((steps + 1) * unit, 6);
}

bool UsableAxis(double minimum, double maksimum, double unit)
{
    return std::isfinite(minimum) && std::isfinite(maksimum) && maksimum > minimum &&
           std::isnormal(maksimum - minimum) && std::isnormal(unit) && unit > 0;
}

// A view the axes can be drawn in: finite ends in order, a width and a unit that doubles resolve.
bool UsableView(const GraphState& view)
{
    return UsableAxis(view.Xmin, view.Xmaks, view.Xenh) && UsableAxis(view.Ymin, view.Ymaks, view.Yenh);
}

void ChooseUnits(GraphState& view)
{
    VelgXenhet(view);
    VelgYenhet(view);
}

// The new ranges go into every function slot that follows the whole axis and into the axis dialog.
void WriteBack(Hovedvindu& main)
{
    FInput& functions = main.fInput();
    for (int i = 0; i < 3; ++i) {
        if (!functions.AlleX[i]->isChecked())
            continue;
        functions.FXfra[i]->setText(QLocaleText(main.Xmin));
        functions.FXtil[i]->setText(QLocaleText(main.Xmaks));
    }
    AkseInput& axes = main.akseInput();
    axes.MiniX->setText(QLocaleText(main.Xmin));
    axes.MaksiX->setText(QLocaleText(main.Xmaks));
    axes.MiniY->setText(QLocaleText(main.Ymin));
    axes.MaksiY->setText(QLocaleText(main.Ymaks));
    axes.EnhetX->setText(QLocaleText(main.Xenh));
    axes.EnhetY->setText(QLocaleText(main.Yenh));
}

}  // namespace

MouseZoom::MouseZoom(Hovedvindu& main) : QObject(&main), main_(main) {}

void MouseZoom::Press(int button, double x, double y)
{
    // Another button during a zoom is ignored; the same button again means its release was lost.
    if (!main_.RZoom->isChecked() || button == 0 || (gestureButton_ != 0 && button != gestureButton_))
        return;
    gestureButton_ = button;
    ForrigeXmin = main_.Xmin;
    ForrigeXmaks = main_.Xmaks;
    ForrigeYmin = main_.Ymin;
    ForrigeYmaks = main_.Ymaks;
    ForrigeXenh = main_.Xenh;
    ForrigeYenh = main_.Yenh;
    // Mouse positions are single precision.
    main_.x1 = static_cast<float>(x);
    main_.y1 = -static_cast<float>(y);
    ShowLinesAt(main_.x1, static_cast<float>(y));
    if (button == RightButton)
        ZoomOut();
}

void MouseZoom::Move(int buttons, double x, double y)
{
    if (!main_.RZoom->isChecked() || buttons != LeftButton || gestureButton_ != LeftButton)
        return;
    SetRectangle(static_cast<float>(x), static_cast<float>(y));
}

void MouseZoom::Release(int button, double x, double y)
{
    if (gestureButton_ == 0 || button != gestureButton_)
        return;
    gestureButton_ = 0;
    HideLines();
    if (button == RightButton || !main_.RZoom->isChecked())
        return;
    ZoomToRectangle(static_cast<float>(x), -static_cast<float>(y));
}

void MouseZoom::ShowLinesAt(double x, double y)
{
    SetRectangle(x, y);
    for (ZoomLine* line : main_.ZoomLines)
        line->show();
}

// The rectangle between the press corner and the surface point (x, y).
void MouseZoom::SetRectangle(double x, double y)
{
    const Surface& surface = main_.surface();
    const QPointF press = surface.ToDevice(main_.x1, -main_.y1);
    const QPointF current = surface.ToDevice(x, y);
    main_.ZoomLines[Zoomh1]->SetEnds(press, QPointF(current.x(), press.y()));
    main_.ZoomLines[Zoomv1]->SetEnds(press, QPointF(press.x(), current.y()));
    main_.ZoomLines[Zoomh2]->SetEnds(QPointF(press.x(), current.y()), current);
    main_.ZoomLines[Zoomv2]->SetEnds(QPointF(current.x(), press.y()), current);
}

void MouseZoom::HideLines()
{
    for (ZoomLine* line : main_.ZoomLines)
        line->hide();
}

// A view six times as wide and eight times as high, centred on the origin.
void MouseZoom::ZoomOut()
{
    GraphState view = main_;
    const double width = view.Xmaks - view.Xmin;
    const double height = view.Ymaks - view.Ymin;
    view.Xmin = -3 * width;
    view.Xmaks = 3 * width;
    view.Ymin = -4 * height;
    view.Ymaks = 4 * height;
    ChooseUnits(view);
    Apply(view);
}

// The release at (x, y), y mathematical, completes the rectangle begun at the press.
void MouseZoom::ZoomToRectangle(float x, double y)
{
    GraphState view = main_;
    view.Xmin = std::min<double>(main_.x1, x);
    view.Xmaks = std::max<double>(main_.x1, x);
    view.Ymin = std::min(main_.y1, y);
    view.Ymaks = std::max(main_.y1, y);
    if (view.Xmaks == view.Xmin) {
        view.Xmin -= 0.2 * view.Xenh;
        view.Xmaks += 0.2 * view.Xenh;
    }
    if (view.Ymaks == view.Ymin) {
        view.Ymin -= 0.25 * view.Yenh;
        view.Ymaks += 0.25 * view.Yenh;
    }

    const std::vector<double>& xTicks = main_.Ticks().x;
    const std::vector<double>& yTicks = main_.Ticks().y;
    view.Xmin = Avrund(TickBelow(xTicks, view.Xmin, view.Xenh), 4);
    view.Xmaks = Avrund(TickAbove(xTicks, view.Xmaks, view.Xenh), 4);
    view.Ymaks = Avrund(TickAbove(yTicks, view.Ymaks, view.Yenh), 4);
    view.Ymin = Avrund(TickBelow(yTicks, view.Ymin, view.Yenh), 4);

    // Ends that rounding made equal leave no range: the old view stays, with its units.
    if (view.Xmaks == view.Xmin || view.Ymaks == view.Ymin)
        RestorePreviousRanges(view);
    else
        ChooseUnits(view);

    if (x == main_.x1 && static_cast<float>(y) == static_cast<float>(main_.y1)) {
        view.Xmin -= 1.2 * view.Xenh;
        view.Xmaks += 1.2 * view.Xenh;
        view.Ymin -= 1.2 * view.Yenh;
        view.Ymaks += 1.2 * view.Yenh;
        ChooseUnits(view);
    }
    Apply(view);
}

void MouseZoom::RestorePreviousRanges(GraphState& view) const
{
    view.Xmin = ForrigeXmin;
    view.Xmaks = ForrigeXmaks;
    view.Ymin = ForrigeYmin;
    view.Ymaks = ForrigeYmaks;
}

// Takes the new view, or keeps the previous one when the new one overflowed or collapsed.
void MouseZoom::Apply(const GraphState& view)
{
    if (UsableView(view)) {
        static_cast<GraphState&>(main_) = view;
    } else {
        RestorePreviousRanges(main_);
        main_.Xenh = ForrigeXenh;
        main_.Yenh = ForrigeYenh;
    }
    WriteBack(main_);
    main_.Oppdater(Hva::alt);
}

void ConnectMouseZoom(Hovedvindu& main)
{
    for (ZoomLine*& line : main.ZoomLines)
        line = new ZoomLine(&main.graph());
    auto* zoom = new MouseZoom(main);
    GraphView* graph = &main.graph();
    QObject::connect(graph, &GraphView::MousePressed, zoom, &MouseZoom::Press);
    QObject::connect(graph, &GraphView::MouseMoved, zoom, &MouseZoom::Move);
    QObject::connect(graph, &GraphView::MouseReleased, zoom, &MouseZoom::Release);
}
