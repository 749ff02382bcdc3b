// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Brokanalyse.h"

namespace {

// The characters that end a numerator or denominator that is not parenthesised.
bool ErStopptegn(char32_t c)
{
    return c == U'+' || c == U'-' || c == U'*' || c == U'¤';
}

bool ErITeksten(const LabelData& etikett, std::int32_t p)
{
    return p >= 1 && p <= etikett.Lengde();
}

// From the "/" at s one way (retning -1 left, +1 right) across the parenthesised group that
// begins beside it: the position of the matching parenthesis, or the text's end on that side
// when none matches.
std::int32_t EndeAvGruppe(const LabelData& etikett, std::int32_t s, int retning)
{
    const char32_t aapner = retning > 0 ? U'(' : U')';
    const char32_t lukker = retning > 0 ? U')' : U'(';
    int dybde = 0;
    std::int32_t p = s;
    do {
        p += retning;
        if (!ErITeksten(etikett, p))
            return retning > 0 ? etikett.Lengde() : 1;
        const char32_t c = etikett.Tegn(p);
        if (c == aapner)
            ++dybde;
        if (c == lukker)
            --dybde;
    } while (dybde != 0);
    return p;
}

// From the "/" at s one way up to a stop character or the text's end: the last position before it.
std::int32_t EndeFoerStopptegn(const LabelData& etikett, std::int32_t s, int retning)
{
    std::int32_t p = s;
    do
        p += retning;
    while (ErITeksten(etikett, p) && !ErStopptegn(etikett.Tegn(p)));
    return p - retning;
}

std::u32string Utsnitt(const LabelData& etikett, std::int32_t fra, std::int32_t lengde)
{
    return etikett.EtikettTekst.substr(static_cast<std::size_t>(fra - 1), static_cast<std::size_t>(lengde));
}

}  // namespace

void FinnBrokstreker(LabelData& etikett)
{
    int n = 0;
    for (std::int32_t p = 1; p <= etikett.Lengde(); ++p) {
        if (etikett.Tegn(p) != U'/')
            continue;
        ++n;
        if (n <= decltype(etikett.StrekPos)::Storrelse)
            etikett.StrekPos(n) = p;
    }
    etikett.AntBrok = static_cast<std::int16_t>(n);  // the text never exceeds 32767 characters
}

void FinnTellere(LabelData& etikett)
{
    for (int i = 1; i <= etikett.AntStreker(); ++i) {
        const std::int32_t s = etikett.StrekPos(i);
        const std::int32_t start =
            etikett.Tegn(s - 1) == U')' ? EndeAvGruppe(etikett, s, -1) : EndeFoerStopptegn(etikett, s, -1);
        etikett.TellerStart(i) = start;
        if (i <= etikett.AntBrokposter())
            etikett.Brok(i).Start = static_cast<std::int16_t>(start);
    }
}

void FinnNevnere(LabelData& etikett)
{
    for (int i = 1; i <= etikett.AntStreker(); ++i) {
        const std::int32_t s = etikett.StrekPos(i);
        etikett.NevnerSlutt(i) =
            etikett.Tegn(s + 1) == U'(' ? EndeAvGruppe(etikett, s, +1) : EndeFoerStopptegn(etikett, s, +1);
    }
}

void KlippUtBrok(LabelData& etikett)
{
    for (int i = 1; i <= etikett.AntBrokposter(); ++i) {
        const std::int32_t s = etikett.StrekPos(i);
        etikett.Brok(i).Teller = Utsnitt(etikett, etikett.TellerStart(i), s - etikett.TellerStart(i));
        etikett.Brok(i).Nevner = Utsnitt(etikett, s + 1, etikett.NevnerSlutt(i) - s);
    }
}

void AnalyserBrok(LabelData& etikett)
{
    FinnBrokstreker(etikett);
    FinnTellere(etikett);
    FinnNevnere(etikett);
    KlippUtBrok(etikett);
}
