// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/TegnEtikett.h"

#include "labels/LabelWords.h"
#include "labels/Typesetting.h"
#include "labels/TegnBrok.h"

#include <algorithm>

namespace {

constexpr double Navneluft = 40.0;      // horizontal layout units after the function's letter
constexpr double Parentesluft = 15.0;   // horizontal layout units on either side of a parenthesis

void SkrivFunksjonsnavn(Surface& surface, const Typesetting& setting)
{
    static constexpr char32_t Bokstaver[] = {U'f', U'g', U'h'};
    const std::int16_t nr = setting.etikett.EtikettNr;
    if (nr < 0 || nr > 2)
        return;
    surface.FontItalic = true;
    PrintCharacter(surface, Bokstaver[nr]);
    surface.FontItalic = false;
    surface.CurrentX += setting.Across(Navneluft);
    surface.Print(QStringLiteral("("));
    surface.FontItalic = true;
    surface.Print(QStringLiteral("x"));
    surface.FontItalic = false;
    surface.Print(QStringLiteral(") = "));
}

// A "/" whose fraction is drawn stacked needs no sign; one beyond the fraction records is
// written as a slash, so that the fraction still reads as one.
void DrawSlash(Typesetting& setting)
{
    EndExponent(setting);
    setting.surface.CurrentY = setting.etikett.EtikettY;
    if (setting.etikett.ErUtenBrokpost(setting.j))
        PrintCharacter(setting.surface, U'/');
}

// A bracket right after "^" raises all it holds with the exponent, up to its own closing bracket, so
// that 2^(÷x) is drawn as a power and never as the product 2(÷x).
void DrawBracket(Typesetting& setting)
{
    const bool opening = setting.AktueltTegn == U'(';
    if (opening && setting.ForrigeTegn == U'^')
        ++setting.raisedBrackets;
    else if (opening && setting.raisedBrackets > 0)
        ++setting.raisedBrackets;
    const double lift = setting.GroupLift();
    if (!opening && setting.raisedBrackets > 0)
        --setting.raisedBrackets;
    if (lift == 0.0)
        EndExponent(setting);
    Surface& surface = setting.surface;
    if (lift != 0.0)
        surface.CurrentY = setting.etikett.EtikettY - lift;
    surface.CurrentX += setting.Across(Parentesluft);
    PrintCharacter(surface, setting.AktueltTegn);
    surface.CurrentX += setting.Across(Parentesluft);
    if (!opening && setting.raisedBrackets == 0)
        EndExponent(setting);
}

// A word drawn whole: a function's name with a blank after it (√ has none), π and the E of a
// number where a digit would stand. Other letters are not drawn and take no room.
void DrawWord(Typesetting& setting)
{
    const std::optional<LabelWord> word = WordAt(setting.etikett, setting.j, setting.etikett.Lengde());
    if (!word)
        return;
    Surface& surface = setting.surface;
    if (word->number)
        surface.CurrentY = setting.etikett.EtikettY - setting.Heving;
    else if (setting.GroupLift() != 0.0)
        surface.CurrentY = setting.etikett.EtikettY - setting.GroupLift();
    const bool blankAfter = !word->number && word->drawn != QStringLiteral("√");
    surface.Print(blankAfter ? word->drawn + QLatin1Char(' ') : word->drawn);
    setting.j = word->last;
    setting.AktueltTegn = setting.etikett.Tegn(word->last);
}

void TegnUtenforBrok(Typesetting& setting)
{
    Surface& surface = setting.surface;
    const double grunnlinje = setting.etikett.EtikettY - setting.GroupLift();
    const char32_t tegn = setting.AktueltTegn;
    if (IsNumberCharacter(tegn)) {
        surface.CurrentY = setting.etikett.EtikettY - setting.Heving;
        PrintCharacter(surface, tegn);
    } else if (tegn == U'/') {
        DrawSlash(setting);
    } else if (tegn == U'-') {
        DrawMinus(setting, grunnlinje);
    } else if (tegn == U'+') {
        DrawPlus(setting, grunnlinje);
    } else if (tegn == U'x' || tegn == U'X') {
        surface.FontItalic = true;
        surface.CurrentY = setting.etikett.EtikettY - setting.Heving;
        PrintCharacter(surface, tegn);
        surface.FontItalic = false;
    } else if (tegn == U'(' || tegn == U')') {
        DrawBracket(setting);
    } else if (tegn == U'^') {
        StartExponent(setting);
    } else if (tegn == U'÷' || tegn == U'¤') {
        if (setting.GroupLift() != 0.0)
            surface.CurrentY = grunnlinje;
        PrintCharacter(surface, tegn);
    } else if (ShowsProductDot(setting.ForrigeTegn, tegn, setting.etikett.Tegn(setting.j + 1))) {
        EndExponent(setting);
        surface.CurrentY = grunnlinje;
        PrintCharacter(surface, ProductDot);
    } else {
        DrawWord(setting);
    }
}

// A label runs only rightwards, so once its current point has passed the surface's right edge
// nothing more of it would show; a pasted text of thousands of characters stops there.
bool PastRightEdge(const Surface& surface)
{
    return surface.CurrentX > std::max(surface.ScaleLeft, surface.ScaleLeft + surface.ScaleWidth);
}

}  // namespace

void TegnEtikett(Surface& surface, const LabelData& etikett)
{
    surface.FontName = QStringLiteral("Times New Roman");
    surface.FontSize = etikett.PointSize(NormalPointSize);
    surface.CurrentY = etikett.EtikettY;
    surface.CurrentX = etikett.EtikettX;
    surface.ForeColor = etikett.EtikettFarge;
    Typesetting setting{surface, etikett};
    SkrivFunksjonsnavn(surface, setting);
    const std::int32_t lengde = etikett.Lengde();
    for (setting.j = 1; setting.j <= lengde && !PastRightEdge(surface); ++setting.j) {
        surface.CurrentY = etikett.EtikettY;
        for (int i = 1; i <= etikett.AntBrokposter(); ++i)
            if (etikett.Brok(i).Start == setting.j)
                TegnBrok(setting, i);
        setting.ForrigeTegn = setting.AktueltTegn;
        setting.AktueltTegn = etikett.Tegn(setting.j);
        TegnUtenforBrok(setting);
    }
    surface.CurrentX = 0.2;
    surface.CurrentY = -10.0;
}
