// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Typesetting.h"

namespace {
constexpr double Eksponentstorrelse = 10.0;  // points
constexpr double Eksponentheving = 50.0;  // vertical layout units
constexpr double Operatorluft = 30.0;     // horizontal layout units on either side
constexpr double Minusheving = 30.0;      // vertical layout units
}  // namespace

QString CharacterText(char32_t tegn)
{
    return QString::fromUcs4(&tegn, 1);
}

void PrintCharacter(Surface& surface, char32_t tegn)
{
    surface.Print(CharacterText(tegn));
}

// Inside "^(…)" the exponent lasts until the bracket that closes the group, so an operator within
// it keeps the group raised and small.
void EndExponent(Typesetting& setting)
{
    if (setting.raisedBrackets > 0)
        return;
    setting.Heving = 0.0;
    // The full size comes from the label's PointSize, not a fixed point size, so labels of other
    // sizes scale with it.
    setting.surface.FontSize = setting.etikett.PointSize(NormalPointSize);
}

void StartExponent(Typesetting& setting)
{
    // raisedBrackets is not checked here, so a "^" inside a raised group sets the same raise again
    // rather than adding to it.
    setting.Heving = setting.Down(Eksponentheving);
    setting.surface.FontSize = setting.etikett.PointSize(Eksponentstorrelse);
}

void DrawMinus(Typesetting& setting, double grunnlinje)
{
    EndExponent(setting);
    Surface& surface = setting.surface;
    surface.CurrentX += setting.Across(Operatorluft);
    // The dash is drawn above the base line, and CurrentY is set back to the base line afterwards
    // for the characters that follow.
    surface.CurrentY = grunnlinje - setting.Down(Minusheving);
    PrintCharacter(surface, EnDash);
    surface.CurrentX += setting.Across(Operatorluft);
    surface.CurrentY = grunnlinje;
}

void DrawPlus(Typesetting& setting, double grunnlinje)
{
    EndExponent(setting);
    Surface& surface = setting.surface;
    surface.CurrentY = grunnlinje;
    surface.CurrentX += setting.Across(Operatorluft);
    PrintCharacter(surface, U'+');
    surface.CurrentX += setting.Across(Operatorluft);
}

bool IsNumberCharacter(char32_t tegn)
{
    return (tegn >= U'0' && tegn <= U'9') || tegn == U',' || tegn == U'.';
}

bool ShowsProductDot(char32_t before, char32_t tegn, char32_t after)
{
    // For "2*3" a dot is shown. For "2*x" this is false, and no dot is shown.
    return tegn == U'*' && IsNumberCharacter(before) && IsNumberCharacter(after);
}

char32_t LowerCaseLetter(char32_t bokstav)
{
    // ASCII only, so a letter outside A to Z is never matched against a word's lower-case letters.
    return bokstav >= U'A' && bokstav <= U'Z' ? bokstav - U'A' + U'a' : bokstav;
}
