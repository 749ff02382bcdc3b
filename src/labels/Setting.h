#pragma once
// The typesetting state of one label, shared by the walk through the text and the fractions,
// and the character actions that the label, its numerators and its denominators have in common.

#include "labels/EtikettData.h"
#include "platform/Surface.h"

#include <QString>

struct Setting {
    Surface& flate;
    const EtikettData& etikett;
    std::int32_t j = 1;          // position of the character being handled
    char32_t AktueltTegn = 0;    // 0 stands for the empty text
    char32_t ForrigeTegn = 0;
    double Heving = 0.0;         // how far exponent characters are raised, surface units

    double h(double enheter) const { return enheter * etikett.SkalaX; }
    double v(double enheter) const { return enheter * etikett.SkalaY; }
};

inline constexpr double Normalstorrelse = 16.0;  // points, outside exponents
inline constexpr char32_t Tankestrek = U'\u2013';  // the en dash drawn for a minus

QString Tekst(char32_t tegn);
// Print of one character, in the continuing form.
void PrintTegn(Surface& flate, char32_t tegn);
// Ends an exponent: no raise, full size.
void AvsluttEksponent(Setting& setting);
// "^": the characters that follow are small and raised.
void StartEksponent(Setting& setting);
// "-" as a dash 30 v above the base line, with 30 h on either side.
void TegnMinus(Setting& setting, double grunnlinje);
// "+" on the base line, with 30 h on either side.
void TegnPluss(Setting& setting, double grunnlinje);
bool ErSiffer(char32_t tegn);  // a digit, "," or "."
char32_t SmaBokstav(char32_t bokstav);  // an ASCII letter in lower case
