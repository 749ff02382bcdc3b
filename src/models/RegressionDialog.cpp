// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/RegressionDialog.h"

#include "widgets/DialogLayout.h"
#include "graph/Graph.h"
#include "models/DrawnPoints.h"
#include "models/ModelMessages.h"
#include "models/ModelText.h"
#include "navigation/ViewFitting.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "widgets/Question.h"
#include "window/GraphWindow.h"

#include <QRadioButton>

#include <algorithm>

namespace {

// Layout units for the dialog. Its height is ChoiceTop + 4·ChoicePitch + 120 = 180 + 1320 + 120 =
// 1620, which leaves room below the four choice rows.
constexpr int Width = 5100;
constexpr int ChoiceTop = 180;
constexpr int ChoicePitch = 330;

// Links a Model to its button caption and to the formula shown beside it. The caption is only
// marked for translation here and is translated with Tavik::tr when the button is made.
struct Choice {
    Model model;
    const char* caption;
    const char16_t* form;
};
// The constructor and Chosen both index this array and Models by the same i. The order here
// therefore decides which radio button stands for which Model, and the two arrays must stay
// aligned.
constexpr std::array<Choice, 4> Choices{{
    {Model::Lineaer, QT_TRANSLATE_NOOP("Tavik", "Lineær"), u"y = a·x + b"},
    {Model::Andregrad, QT_TRANSLATE_NOOP("Tavik", "Andregrad"), u"y = a·x² + b·x + c"},
    {Model::Eksponentiell, QT_TRANSLATE_NOOP("Tavik", "Eksponentiell"), u"y = a·bˣ"},
    {Model::Potens, QT_TRANSLATE_NOOP("Tavik", "Potens"), u"y = a·xᵇ"},
}};

// Only points strictly beyond a range count, so a point lying exactly on the edge of the view
// counts as shown.
bool Outside(const DataPoint& point, const GraphState& view)
{
    return point.x < view.Xmin || point.x > view.Xmaks || point.y < view.Ymin || point.y > view.Ymaks;
}

}  // namespace

RegressionDialog::RegressionDialog(GraphWindow& window)
    : ModelDialog(window, Tavik::tr("Regresjon"), Width, ChoiceTop + 4 * ChoicePitch + 120)
{
    for (std::size_t i = 0; i < Choices.size(); ++i) {
        // Each row sits ChoicePitch below the one before it. For example, i = 2 gives 180 + 2·330
        // = 840.
        const int top = ChoiceTop + static_cast<int>(i) * ChoicePitch;
        Models[i] = MakeChoice(Tavik::tr(Choices[i].caption), 240, top, 1800);
        // The formula sits 30 units lower than its button, to the right of the button's 1800-wide
        // span that starts at 240.
        MakeCaption(this, QString::fromUtf16(Choices[i].form), 2160, top + 30, 9.75);
    }
    // Checking the first button makes Linear the starting choice.
    Models[0]->setChecked(true);
}

Model RegressionDialog::Chosen() const
{
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Models[i]->isChecked())
            return Choices[i].model;
    // This is reached only when no button is checked.
    return Model::Lineaer;
}

RegressionDialog::Shown RegressionDialog::Work()
{
    const Model model = Chosen();
    // The points are read from the graph again on each call, so the fit follows the latest drawn
    // points.
    const std::vector<DataPoint> points = DrawnPoints(window_.graph());
    const FitResult result = FitModel(model, points);
    if (!result.fit)
        return {FitRefusalText(model, result.refusal), {}};
    const Fit& fit = *result.fit;
    const QString reading = Tavik::tr("y = %1\nR² = %2\nPunkter: %3")
                                .arg(QString::fromStdString(ModelText(fit, ReadingNotation)),
                                     QString::fromStdString(LocaleText(fit.rSquared, 6)),
                                     QIntegerText(static_cast<std::int16_t>(points.size())));
    // The same fit is written twice: in ReadingNotation for the pupil and in ExpressionNotation
    // for the function slot.
    return {reading, QString::fromStdString(ModelText(fit, ExpressionNotation))};
}

void RegressionDialog::Drawn()
{
    const GraphState& view = window_.graph().State();
    const std::vector<DataPoint> points = DrawnPoints(window_.graph());
    // Nothing is asked when every point lies within the current view.
    if (std::none_of(points.begin(), points.end(), [&view](const DataPoint& point) { return Outside(point, view); }))
        return;
    const Question question{Tavik::tr("Noen av punktene ligger utenfor det som vises av grafen. Vil du tilpasse "
                                      "visningen så alle punktene vises?"),
                            {{Tavik::tr("Tilpass visningen")}, {Tavik::tr("Behold visningen"), ButtonRole::Reject}},
                            0,
                            1};
    // Ask returns the index of the pressed button, and 0 is "Tilpass visningen". The fitting may
    // finish later, because its search for special points runs in the background.
    if (Ask(this, question) == 0)
        FittingOf(window_).Fit();
}
