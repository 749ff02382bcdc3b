// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one formula label knows while it is drawn: its inputs, the layout scale and the
// fractions found in its text. One call of SkrivEtikett fills it from scratch.

#include "platform/Colour.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

// A table indexed from 1, as the label's positions and fraction numbers are counted.
// Indexing outside 1 ... N throws instead of touching memory beside the table.
template <typename T, int N>
class Tabell {
public:
    static constexpr int Storrelse = N;
    T& operator()(int i) { return rader_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator()(int i) const { return rader_.at(static_cast<std::size_t>(i - 1)); }

private:
    std::array<T, N> rader_{};
};

struct BrokData {
    std::int16_t Start = 0;  // position of the numerator's first character
    std::u32string Teller;   // the numerator as typed, outer parentheses included
    std::u32string Nevner;   // the denominator as typed, outer parentheses included
};

// Positions beyond this do not fit the 16-bit fraction start; longer texts are cut to it.
inline constexpr std::int32_t LongestLabelText = 32767;

struct LabelData {
    std::int16_t EtikettNr = 0;   // 0 = f, 1 = g, 2 = h
    std::u32string EtikettTekst;  // one element per character, so "÷" and "¤" are one each
    double EtikettX = 0.0;        // left end of the label, surface x
    double EtikettY = 0.0;        // top of the label's text line, surface y
    Colour EtikettFarge = Colours::Black;
    double SkalaX = 0.0;  // surface x units per horizontal layout unit
    double SkalaY = 0.0;  // surface y units per vertical layout unit
    double typeScale = 1.0;      // the type's size, a fraction of the screen's
    double smallestPoints = 0.0;  // but never smaller than this

    std::int16_t AntBrok = 0;  // number of "/" in the text, recorded or not
    Tabell<std::int32_t, 100> StrekPos;
    Tabell<std::int32_t, 100> TellerStart;
    Tabell<std::int32_t, 100> NevnerSlutt;
    Tabell<BrokData, 10> Brok;

    // The character at 1-based position p, or 0 when p lies outside the text.
    char32_t Tegn(std::int32_t p) const;
    std::int32_t Lengde() const { return static_cast<std::int32_t>(EtikettTekst.size()); }
    // How many "/" have their positions, numerator starts and denominator ends recorded.
    int AntStreker() const;
    // How many fractions have a record and are drawn stacked.
    int AntBrokposter() const;
    // Whether the "/" at position p is one of those beyond the fraction records.
    bool ErUtenBrokpost(std::int32_t p) const;
    // A size of the screen's type (points) as this label sets it.
    double PointSize(double screenPoints) const { return std::max(smallestPoints, screenPoints * typeScale); }
};

// The characters of a typed text, one element each; a text longer than LongestLabelText is cut
// there, which changes nothing on the graph: its end lies hundreds of screens to the right.
std::u32string CharactersOf(const QString& tekst);
