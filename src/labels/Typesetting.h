// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typesetting state of one label, shared by the walk through the text and the fractions,
// and the character actions that the label, its numerators and its denominators have in common.

#include "labels/LabelData.h"
#include "platform/Surface.h"

#include <QString>

struct Typesetting {
    Surface& surface;
    const LabelData& etikett;
    std::int32_t j = 1;          // position of the character being handled
    char32_t AktueltTegn = 0;    // 0 stands for the empty text
    char32_t ForrigeTegn = 0;
    double Heving = 0.0;         // how far exponent characters are raised, surface units
    int raisedBrackets = 0;      // brackets open in an exponent "^(…)", all of which is raised

    // How far the characters of a bracketed exponent stand above the base line; 0 outside one.
    double GroupLift() const { return raisedBrackets > 0 ? Heving : 0.0; }

    // Layout units as surface units, across and down.
    double Across(double units) const { return units * etikett.SkalaX; }
    double Down(double units) const { return units * etikett.SkalaY; }
};

inline constexpr double NormalPointSize = 16.0;  // points, outside exponents
inline constexpr char32_t EnDash = U'\u2013';  // the en dash drawn for a minus

QString CharacterText(char32_t tegn);
// Print of one character, in the continuing form.
void PrintCharacter(Surface& surface, char32_t tegn);
// Ends an exponent: no raise, full size; inside a bracketed exponent nothing ends but its bracket.
void EndExponent(Typesetting& setting);
// "^": the characters that follow are small and raised.
void StartExponent(Typesetting& setting);
// "-" as a dash 30 v above the base line, with 30 h on either side.
void DrawMinus(Typesetting& setting, double grunnlinje);
// "+" on the base line, with 30 h on either side.
void DrawPlus(Typesetting& setting, double grunnlinje);
bool IsNumberCharacter(char32_t tegn);  // a digit, "," or "."
// The "*" of a product is left out of a label, except between two numbers: "2*3" would read
// as 23, so there it is drawn as a raised dot.
inline constexpr char32_t ProductDot = U'\u00B7';
bool ShowsProductDot(char32_t before, char32_t tegn, char32_t after);
char32_t LowerCaseLetter(char32_t bokstav);  // an ASCII letter in lower case
