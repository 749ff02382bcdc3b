// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/DerivativeDialog.h"

#include "expr/Derivative.h"
#include "graph/ExpressionMessage.h"
#include "graph/Graph.h"
#include "graph/Records.h"
#include "models/ModelMessages.h"
#include "platform/TextLimits.h"
#include "platform/Translation.h"
#include "window/GraphWindow.h"

#include <QRadioButton>

namespace {

// Width and the tops below are in twips, as ModelDialog lays its client area out; RowTop places
// the f, g, h choices and ResultTop the result label under them.
constexpr int Width = 5100;
constexpr int RowTop = 180;
constexpr int ResultTop = 600;

// The slot's name with a prime: "f′(x)".
QString PrimedName(int k)
{
    // The prime goes in at index 1, straight after the slot's first character, so it stands before
    // the parenthesis of the name.
    return SlotName(k).insert(1, QChar(0x2032));
}

QString TooLongText(int k)
{
    return Tavik::tr("Den deriverte av %1 blir for lang til å skrives inn i en funksjon.").arg(SlotName(k));
}

}  // namespace

DerivativeDialog::DerivativeDialog(GraphWindow& window)
    : ModelDialog(window, Tavik::tr("Derivert"), Width, ResultTop)
{
    Functions = MakeSlotChoices(RowTop);
    // MakeSlotChoices leaves none checked; checking f emits toggled, so Refresh and this Work
    // already run once here, after Functions is set.
    Functions[0]->setChecked(true);
}

DerivativeDialog::Shown DerivativeDialog::Work()
{
    const int k = ChosenSlot(Functions);
    const FunctionSlot& slot = window_.graph().Slot(k);
    // A slot holding only spaces counts as empty; with no expression returned, a "Tegn som" button
    // shows this reading as a message instead of writing.
    if (slot.FavX.trimmed().isEmpty())
        return {EmptySlotText(k), {}};
    // The slot's angle unit goes in, so that a derivative of a trigonometric function follows
    // degrees or radians as the slot draws it.
    const DerivativeResult result = Derivative(slot.FavX.toStdString(), slot.Radianer);
    switch (result.refusal) {
    case DerivativeRefusal::Faulty:
        return {ExpressionErrorMessage(result.fault, SlotName(k), slot.FavX), {}};
    case DerivativeRefusal::Unsupported:
        return {Tavik::tr("%1 kan ikke deriveres med reglene Tavik kjenner, for eksempel en potens av et negativt "
                          "tall med x i eksponenten.").arg(SlotName(k)), {}};
    case DerivativeRefusal::TooLong: return {TooLongText(k), {}};
    case DerivativeRefusal::None: break;
    }
    const QString expression = QString::fromStdString(result.expression);
    // A result that Derivative accepted can still exceed LongestText; it is refused with the same
    // text as DerivativeRefusal::TooLong.
    if (expression.size() > LongestText)
        return {TooLongText(k), {}};
    // The unit is handed on, so DrawInSlot gives the target slot the same "Rad" setting as the
    // slot differentiated.
    return {PrimedName(k) + QStringLiteral(" = ") + expression, expression, slot.Radianer};
}
