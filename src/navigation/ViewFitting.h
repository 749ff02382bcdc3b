// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Tilpass visningen": the view chosen so that every drawn point shows with a margin, and of every
// drawn curve its zeros, tops, bottoms and meetings with the others, as the search for special
// points finds them over the range it is drawn on; a curve with none of these shows with its values
// over that range. The search runs off the window's thread; the view changes when it is done.

#include "analysis/KeyPoints.h"
#include "graph/FittedView.h"

#include <QObject>

#include <memory>
#include <vector>

class BackgroundSearch;
class GraphWindow;

// What to show of the drawn points and of the curves with the special points found on them.
ViewContents ContentsToShow(const Plan& plan, const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found);

class ViewFitting : public QObject {
    Q_OBJECT
public:
    explicit ViewFitting(GraphWindow& window);
    ~ViewFitting() override;

    // Fits the view to what is drawn now: at once when no curve is drawn, else when the search is done.
    void Fit();

private:
    void Found(const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found);
    void Show(const ViewContents& contents);

    GraphWindow& window_;
    std::unique_ptr<BackgroundSearch> search_;
};

// The window's own fitting, made at its first use.
ViewFitting& FittingOf(GraphWindow& window);
