#pragma once
// The texts of the two model dialogs: why no model is fitted, why a curve has no
// tangent, and the names of the slots.

#include "models/Fits.h"
#include "models/Tangent.h"

#include <QString>

// "f(x)", "g(x)" or "h(x)" for k = 0, 1, 2.
QString SlotName(int k);

QString FitRefusalText(Model model, FitRefusal refusal);

// at: x = a as the pupil typed it.
QString TangentRefusalText(TangentRefusal refusal, const QString& slotName, const QString& at);
