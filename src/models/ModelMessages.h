// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the two model dialogs: why no model is fitted, why a curve has no
// tangent, and the names of the slots.

#include "graph/Records.h"
#include "models/Fits.h"
#include "models/Tangent.h"

#include <QString>


QString FitRefusalText(Model model, FitRefusal refusal);

// A slot chosen that has no expression.
QString EmptySlotText(int k);

// at: x = a as the pupil typed it.
QString TangentRefusalText(TangentRefusal refusal, const QString& slotName, const QString& at);
