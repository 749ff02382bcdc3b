/*
 * Accessors of EtikettData's text and fraction tables, all counted from 1, and the conversion of a
 * typed text to one element per character, cut at MaksTekstlengde.
 */
#include "labels/EtikettData.h"

#include <algorithm>

char32_t EtikettData::Tegn(std::int32_t p) const
{
    if (p < 1 || p > Lengde())
        return 0;
    return EtikettTekst[static_cast<std::size_t>(p - 1)];
}

int EtikettData::AntStreker() const
{
    return std::min<int>(AntBrok, decltype(StrekPos)::Storrelse);
}

int EtikettData::AntBrokposter() const
{
    return std::min<int>(AntBrok, decltype(Brok)::Storrelse);
}

bool EtikettData::ErUtenBrokpost(std::int32_t p) const
{
    const int poster = AntBrokposter();
    // A slash lacks a record only when there are more slashes than records and it lies after the
    // last recorded one.
    return AntBrok > poster && p > StrekPos(poster);
}

std::u32string TegnAv(const QString& tekst)
{
    const auto tegn = tekst.toUcs4();  // surrogate pairs joined
    const auto lengde = std::min<qsizetype>(tegn.size(), MaksTekstlengde);
    return std::u32string(tegn.begin(), tegn.begin() + lengde);
}
