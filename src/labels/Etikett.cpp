// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Etikett.h"

#include "labels/Brokanalyse.h"
#include "labels/TegnEtikett.h"
#include "labels/Typesetting.h"

#include <algorithm>

namespace {

void Write(Surface& surface, LabelData& etikett, std::int16_t nr, const QString& tekst, double x, double y,
           Colour farge)
{
    // Every input is set before AnalyserBrok, which scans EtikettTekst for fractions.
    etikett.EtikettNr = nr;
    etikett.EtikettX = x;
    etikett.EtikettY = y;
    etikett.EtikettTekst = CharactersOf(tekst);
    etikett.EtikettFarge = farge;
    AnalyserBrok(etikett);
    TegnEtikett(surface, etikett);
}

}  // namespace

void SkrivEtikett(Surface& surface, const GraphState& state, std::int16_t nr, const QString& tekst, double x,
                  double y, Colour farge)
{
    // A fresh record for each call, so no fraction positions carry over from an earlier label.
    LabelData etikett;
    // A layout unit is 1/12800 of the x range and 1/9600 of the y range. An x range of -10 … 10
    // gives 0.0015625 per unit.
    etikett.SkalaX = (state.Xmaks - state.Xmin) / 12800.0;
    etikett.SkalaY = (state.Ymaks - state.Ymin) / 9600.0;
    Write(surface, etikett, nr, tekst, x, y, farge);
}

void SkrivEtikett(Surface& surface, const PaperLabelScale& scale, std::int16_t nr, const QString& tekst, double x,
                  double y, Colour farge)
{
    LabelData etikett;
    // The layout follows the type as set: a label at its smallest type keeps its shape.
    const double layout = std::max(scale.typeScale, scale.smallestPoints / NormalPointSize);
    etikett.SkalaX = scale.perTwipX * layout;
    etikett.SkalaY = scale.perTwipY * layout;
    etikett.typeScale = scale.typeScale;
    etikett.smallestPoints = scale.smallestPoints;
    Write(surface, etikett, nr, tekst, x, y, farge);
}
