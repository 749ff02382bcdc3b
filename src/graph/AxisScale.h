// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small numeric helpers shared by the graph window and the dialogs: round tick units from the
// ranges, rounding to significant digits, and decimal points to decimal commas.

#include "graph/GraphState.h"

#include <QString>

// The unit for a range: a round 1, 2, 2.5, 5 or 10 times a power of ten near width / divisor.
double ValgtEnhet(double minimum, double maksimum, double divisor);
// Xenh from Xmin and Xmaks (about 7 to 22 steps across).
void VelgXenhet(GraphState& state);
// Yenh from Ymin and Ymaks (about 6 to 18 steps).
void VelgYenhet(GraphState& state);
// x rounded to n significant digits; values that are not finite come back unchanged.
double Avrund(double x, int n);
// Every "." becomes ",".
QString PunktTilKomma(QString text);
