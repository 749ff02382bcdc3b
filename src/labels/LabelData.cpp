// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelData.h"

#include <algorithm>

char32_t LabelData::Tegn(std::int32_t p) const
{
    // Outside the text the answer is 0, which is neither a parenthesis nor a stop character, so
    // scans stop at the ends.
    if (p < 1 || p > Lengde())
        return 0;
    return EtikettTekst[static_cast<std::size_t>(p - 1)];
}

int LabelData::AntStreker() const
{
    // AntBrok counts every slash, but only 100 have positions recorded.
    return std::min<int>(AntBrok, decltype(StrekPos)::Storrelse);
}

int LabelData::AntBrokposter() const
{
    return std::min<int>(AntBrok, decltype(Brok)::Storrelse);
}

bool LabelData::ErUtenBrokpost(std::int32_t p) const
{
    const int poster = AntBrokposter();
    // With 12 slashes and 10 records, only slashes after the tenth one's position count. With 10
    // or fewer slashes the answer is false.
    return AntBrok > poster && p > StrekPos(poster);
}

std::u32string CharactersOf(const QString& tekst)
{
    const auto tegn = tekst.toUcs4();  // surrogate pairs joined
    // toUcs4 gives one element per character, so the cut counts characters, not UTF-16 units.
    const auto lengde = std::min<qsizetype>(tegn.size(), LongestLabelText);
    return std::u32string(tegn.begin(), tegn.begin() + lengde);
}
