/*
 * Character actions for one label's typesetting state. StartEksponent and AvsluttEksponent only
 * switch the Setting's raise and the surface's font size; placing a character by the raise is left
 * to the caller. TegnMinus and TegnPluss end any exponent and then draw their sign, spaced,
 * against a base line the caller passes. The last two functions are small tests that classify
 * digits and fold letters to lower case.
 */
#include "labels/Setting.h"

namespace {
// Used directly as the surface's FontSize, so it is never scaled by the label.
constexpr double Eksponentstorrelse = 10.0;  // points
// Turned into surface units by v, so with SkalaY 0.02 the raise is 1.0.
constexpr double Eksponentheving = 50.0;  // vertical layout units
constexpr double Operatorluft = 30.0;     // horizontal layout units on either side
constexpr double Minusheving = 30.0;      // vertical layout units
}  // namespace

QString Tekst(char32_t tegn)
{
    return QString::fromUcs4(&tegn, 1);
}

void PrintTegn(Surface& flate, char32_t tegn)
{
    flate.Print(Tekst(tegn));
}

void AvsluttEksponent(Setting& setting)
{
    setting.Heving = 0.0;
    setting.flate.FontSize = Normalstorrelse;
}

void StartEksponent(Setting& setting)
{
    setting.Heving = setting.v(Eksponentheving);
    setting.flate.FontSize = Eksponentstorrelse;
}

void TegnMinus(Setting& setting, double grunnlinje)
{
    AvsluttEksponent(setting);
    Surface& flate = setting.flate;
    // The dash is lifted above the base line to sit at the height of a plus sign's bar, and
    // CurrentY goes back afterwards so that the next character stands on the base line.
    flate.CurrentX += setting.h(Operatorluft);
    flate.CurrentY = grunnlinje - setting.v(Minusheving);
    PrintTegn(flate, Tankestrek);
    flate.CurrentX += setting.h(Operatorluft);
    flate.CurrentY = grunnlinje;
}

void TegnPluss(Setting& setting, double grunnlinje)
{
    AvsluttEksponent(setting);
    Surface& flate = setting.flate;
    flate.CurrentY = grunnlinje;
    flate.CurrentX += setting.h(Operatorluft);
    PrintTegn(flate, U'+');
    flate.CurrentX += setting.h(Operatorluft);
}

bool ErSiffer(char32_t tegn)
{
    // A comma or point counts as a digit, so "3,5" is drawn as one number.
    return (tegn >= U'0' && tegn <= U'9') || tegn == U',' || tegn == U'.';
}

char32_t SmaBokstav(char32_t bokstav)
{
    // Only A to Z are folded; every other character, "Å" among them, comes back unchanged.
    return bokstav >= U'A' && bokstav <= U'Z' ? bokstav - U'A' + U'a' : bokstav;
}
