// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Etikett.h"

#include "labels/Brokanalyse.h"
#include "labels/TegnEtikett.h"

void SkrivEtikett(Surface& surface, const GraphState& state, std::int16_t nr, const QString& tekst, double x,
                  double y, Colour farge)
{
    LabelData etikett;
    etikett.EtikettNr = nr;
    etikett.SkalaX = (state.Xmaks - state.Xmin) / 12800.0;
    etikett.SkalaY = (state.Ymaks - state.Ymin) / 9600.0;
    etikett.EtikettX = x;
    etikett.EtikettY = y;
    etikett.EtikettTekst = CharactersOf(tekst);
    etikett.EtikettFarge = farge;
    AnalyserBrok(etikett);
    TegnEtikett(surface, etikett);
}
