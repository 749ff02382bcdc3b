// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelMessages.h"

#include "platform/Translation.h"

// Only the two count refusals have a wording of their own for andregrad, which needs three points
// with three different x where the other models need two.
QString FitRefusalText(Model model, FitRefusal refusal)
{
    const bool parabola = model == Model::Andregrad;
    switch (refusal) {
    case FitRefusal::TooFewPoints:
        return parabola ? Tavik::tr("For få punkter: andregradsmodellen trenger minst tre punkter der både x og y er "
                                    "tall.")
                        : Tavik::tr("For få punkter: modellen trenger minst to punkter der både x og y er tall.");
    case FitRefusal::TooFewDistinctX:
        return parabola ? Tavik::tr("Andregradsmodellen trenger punkter med minst tre ulike x-verdier.")
                        : Tavik::tr("Alle punktene har samme x-verdi, så ingen modell kan tilpasses.");
    case FitRefusal::YNotPositive:
        return Tavik::tr("Denne modellen bruker logaritmen til y, så alle y-verdiene må være større enn 0.");
    case FitRefusal::XNotPositive:
        return Tavik::tr("Potensmodellen bruker logaritmen til x, så alle x-verdiene må være større enn 0.");
    case FitRefusal::TooLarge:
        return Tavik::tr("Tallene i modellen blir for store til å regnes ut.");
    }
    // Reached only for a value outside the enum's named ones; the text is then empty.
    return {};
}

QString EmptySlotText(int k)
{
    // SlotName(k) fills the place of the slot in the sentence.
    return Tavik::tr("%1 er tom: skriv inn et funksjonsuttrykk for den først.").arg(SlotName(k));
}

QString TangentRefusalText(TangentRefusal refusal, const QString& slotName, const QString& at)
{
    // One arg call with both values fills %1 with the slot's name and %2 with x in a single pass,
    // so a "%2" inside the slot's name is not replaced again.
    const auto text = [&](const QString& pattern) { return pattern.arg(slotName, at); };
    switch (refusal) {
    case TangentRefusal::NoValue:
        // A point outside the function's domain, or where it gives no number.
        return text(Tavik::tr("%1 har ingen verdi i x = %2, så den har ingen tangent der."));
    case TangentRefusal::NotBothSides:
        return text(Tavik::tr("%1 har ikke verdier på begge sider av x = %2, så den har ingen tangent der."));
    case TangentRefusal::Pole:
        return text(Tavik::tr("%1 har en pol i x = %2, så den har ingen tangent der."));
    case TangentRefusal::Jump:
        return text(Tavik::tr("%1 har et sprang i x = %2, så den har ingen tangent der."));
    // A corner differs from a jump: the values meet, but the slopes from the left and right do
    // not.
    case TangentRefusal::Corner:
        return text(Tavik::tr("%1 har et knekkpunkt i x = %2: stigningen er ulik på hver side, så den har ingen "
                               "tangent der."));
    case TangentRefusal::Unsettled:
        return text(Tavik::tr("Stigningen til %1 i x = %2 kan ikke bestemmes nøyaktig nok fra verdiene, så tangenten "
                               "tegnes ikke."));
    case TangentRefusal::TooLarge:
        return text(Tavik::tr("Tallene i tangenten til %1 i x = %2 blir for store til å regnes ut."));
    }
    return {};
}
