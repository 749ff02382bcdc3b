// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ViewFitting.h"

#include "analysis/BackgroundSearch.h"
#include "analysis/DrawnCurves.h"
#include "platform/Translation.h"
#include "widgets/MessageBox.h"
#include "window/GraphView.h"
#include "window/GraphWindow.h"
#include "window/ViewChange.h"

#include <QWidget>

#include <algorithm>

ViewContents ContentsToShow(const Plan& plan, const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found)
{
    ViewContents contents;
    for (const std::optional<PointMarker>& marker : plan.points)
        if (marker)
            contents.points.push_back({marker->x, -static_cast<double>(marker->top)});
    for (const KeyPoint& point : found.points) {
        // Key points without a y add nothing to the view.
        if (!point.y)
            continue;
        contents.points.push_back({point.x, *point.y});
        // A key point with til adds a second point at x = til, at the same height.
        if (point.til)
            contents.points.push_back({*point.til, *point.y});
    }
    // A curve with at least one found point is shown through those points alone. Only a curve
    // without any is shown by its whole span.
    for (const AnalysedCurve& curve : curves) {
        // A pair's points name both curves: "f og g".
        const bool hasPoints = std::any_of(found.points.begin(), found.points.end(), [&curve](const KeyPoint& point) {
            // Splitting on " og " lets a meeting "f og g" count for both f and g, and each name
            // must match exactly.
            return point.y && point.function.split(QStringLiteral(" og ")).contains(curve.name);
        });
        if (hasPoints)
            continue;
        if (const std::optional<CurveSpan> span = CurveSpanOf(curve.plan))
            contents.curves.push_back(*span);
    }
    return contents;
}

// Parenting the object to the window widget lets Qt delete it with the window and lets FittingOf
// find it.
ViewFitting::ViewFitting(GraphWindow& window) : QObject(window.widget()), window_(window)
{
    setObjectName(QStringLiteral("ViewFitting"));
}

ViewFitting::~ViewFitting() = default;

void ViewFitting::Fit()
{
    const Plan& plan = window_.plan();
    std::vector<AnalysedCurve> curves = DrawnCurves(plan);
    // With no curves there is nothing to search, so the view changes at once.
    if (curves.empty()) {
        Show(ContentsToShow(plan, {}, {}));
        return;
    }
    // The search object and its connection are made once and reused for later fits.
    if (!search_) {
        search_ = std::make_unique<BackgroundSearch>();
        connect(search_.get(), &BackgroundSearch::Found, this, &ViewFitting::Found);
    }
    // The result arrives later through Found.
    search_->Search(std::move(curves));
}

void ViewFitting::Found(const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found)
{
    Show(ContentsToShow(window_.plan(), curves, found));
}

void ViewFitting::Show(const ViewContents& contents)
{
    const std::optional<GraphState> view = FittedView(window_.graph().State(), contents);
    // FittedView gives nothing when the contents hold nothing to fit to.
    if (!view) {
        ShowMessage(window_.widget(), Tavik::tr("Det er ingen punkter eller kurver å tilpasse visningen til."));
        return;
    }
    ChangeView(window_.graph(), *window_.graphView(), *view, {Tavik::tr("Tilpass visningen")});
}

ViewFitting& FittingOf(GraphWindow& window)
{
    // The lookup goes by the object name set in the constructor, searching all of the widget's
    // descendants.
    if (auto* fitting = window.widget()->findChild<ViewFitting*>(QStringLiteral("ViewFitting")))
        return *fitting;
    return *new ViewFitting(window);
}
