// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/TangentDialog.h"

#include "widgets/DialogLayout.h"
#include "expr/CurveSampler.h"
#include "graph/ExpressionMessage.h"
#include "models/ModelMessages.h"
#include "models/ModelText.h"
#include "models/Tangent.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "window/GraphWindow.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// The dialog's height is AtTop + 600 = 1200.
constexpr int Width = 5100;
constexpr int RowTop = 180;
constexpr int AtTop = 600;

// The tangent is written as a first-degree polynomial {m, c}. Zero terms are left out, so slope 2
// with intercept 0 reads "2·x", and both zero read "0". The slope line always shows m.
QString Reading(const TangentLine& line)
{
    const std::array coefficients{line.slope, line.intercept};
    return Tavik::tr("y = %1\nStigningstall: %2")
        .arg(QString::fromStdString(PolynomialText(coefficients, ReadingNotation)),
             QString::fromStdString(CoefficientText(line.slope, ReadingNotation)));
}

}  // namespace

TangentDialog::TangentDialog(GraphWindow& window) : ModelDialog(window, Tavik::tr("Tangent"), Width, AtTop + 600)
{
    Functions = MakeSlotChoices(RowTop);
    MakeCaption(this, QStringLiteral("x ="), 240, AtTop + 60, 9.75);
    At = MakeTextBox(this, QStringLiteral("x"), 720, AtTop, 1500, 375, 9.75);
    // Every edit of a calls Refresh, so the result follows the typing.
    connect(At, &QLineEdit::textChanged, this, &TangentDialog::Refresh);
    At->setFocus();  // a is what the pupil types first
    Functions[0]->setChecked(true);
}

TangentDialog::Shown TangentDialog::Work()
{
    // The same k indexes the graph's slots and the plan's curves; at() throws when k is out of
    // range.
    const int k = ChosenSlot(Functions);
    const FunctionSlot& slot = window_.graph().Slot(k);
    const std::optional<CurvePlan>& curve = window_.plan().curves.at(static_cast<std::size_t>(k));
    // An empty slot is reported before a is checked, even when a is not a number.
    if (!curve)
        return {EmptySlotText(k), {}};
    // A number needs the decimal comma, so "1.5" is refused while "1,5" and "-2e3" are accepted.
    if (!IsLocaleNumber(At->text()))
        return {Tavik::tr("Skriv x-verdien som et tall, for eksempel 1,5."), {}};
    const double a = ToNumberLocale(At->text());
    const TangentResult result = TangentAt(*curve->sampler, a);
    if (!result.line) {
        QString text = TangentRefusalText(result.refusal, SlotName(k), At->text().trimmed());
        // Only NoValue gets the extra explanation, built from slot.FavX, slot.Radianer and a.
        if (result.refusal == TangentRefusal::NoValue)
            text += QStringLiteral("\n") + RefusalAt(slot.FavX, a, slot.Radianer, SlotName(k));
        return {text, {}};
    }
    const std::array coefficients{result.line->slope, result.line->intercept};
    // For the slot, slope −0.5 with intercept 2 is written "÷0,5*x+2".
    return {Reading(*result.line), QString::fromStdString(PolynomialText(coefficients, ExpressionNotation))};
}
