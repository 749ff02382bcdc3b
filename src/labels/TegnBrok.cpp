// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/TegnBrok.h"

#include "labels/LabelWords.h"

namespace {

constexpr double Strekavstand = 175.0;  // vertical layout units from the label's top to the bar
constexpr double Delavstand = 200.0;    // vertical layout units from the label's top to each part's top
constexpr double Luft = 30.0;           // horizontal layout units for a "/" inside a part
constexpr double SpaceAfterFraction = 60.0;      // horizontal layout units after the fraction

// "/" inside a part: ends an exponent and leaves room.
void DrawSlashInPart(Typesetting& setting)
{
    EndExponent(setting);
    setting.surface.CurrentX += setting.Across(Luft);
}

// A part of the fraction: its base line and the positions of its first and last character.
struct FractionPart {
    double grunnlinje;
    std::int32_t forste;
    std::int32_t siste;
};

// Parentheses at a part's ends are its outer ones, which are neither drawn nor measured.
bool ErIndreParentes(char32_t tegn, std::int64_t p, std::int64_t forste, std::int64_t siste)
{
    return (tegn == U'(' && p != forste) || (tegn == U')' && p != siste);
}

// The characters beside position p within the part (0 beyond its ends).
char32_t Before(const Typesetting& setting, const FractionPart& del, std::int32_t p)
{
    return p > del.forste ? setting.etikett.Tegn(p - 1) : 0;
}

char32_t After(const Typesetting& setting, const FractionPart& del, std::int32_t p)
{
    return p < del.siste ? setting.etikett.Tegn(p + 1) : 0;
}

// The actions both parts share; false when the character has none there.
bool TegnFellesTegn(Typesetting& setting, const FractionPart& del, std::int32_t p)
{
    const char32_t tegn = setting.AktueltTegn;
    if (ShowsProductDot(Before(setting, del, p), tegn, After(setting, del, p))) {
        EndExponent(setting);
        setting.surface.CurrentY = del.grunnlinje;
        PrintCharacter(setting.surface, ProductDot);
    } else if (IsNumberCharacter(tegn))
        PrintCharacter(setting.surface, tegn);
    else if (tegn == U'/')
        DrawSlashInPart(setting);
    else if (tegn == U'-')
        DrawMinus(setting, del.grunnlinje);
    else if (tegn == U'+')
        DrawPlus(setting, del.grunnlinje);
    else if (tegn == U'^')
        StartExponent(setting);
    else
        return false;
    return true;
}

// A word of the part drawn whole, without a blank after it; the position of its last letter, or
// p where no word begins, whose letter is not drawn.
std::int32_t DrawWordInPart(Typesetting& setting, const FractionPart& del, std::int32_t p)
{
    const std::optional<LabelWord> word = WordAt(setting.etikett, p, del.siste);
    if (!word)
        return p;
    setting.surface.Print(word->drawn);
    return word->last;
}

// A numerator draws x always in lower case and the negative sign as a dash. Each rule gives the
// position of the last character it drew.
std::int32_t DrawNumeratorCharacter(Typesetting& setting, const FractionPart& del, std::int32_t p)
{
    if (TegnFellesTegn(setting, del, p))
        return p;
    Surface& surface = setting.surface;
    const char32_t tegn = setting.AktueltTegn;
    if (ErIndreParentes(tegn, p, del.forste, del.siste)) {
        PrintCharacter(surface, tegn);
    } else if (tegn == U'x' || tegn == U'X') {
        surface.FontItalic = true;
        PrintCharacter(surface, U'x');
    } else if (tegn == U'÷') {
        PrintCharacter(surface, EnDash);
    } else {
        return DrawWordInPart(setting, del, p);
    }
    return p;
}

// A denominator draws x as typed and the negative sign as "÷".
std::int32_t DrawDenominatorCharacter(Typesetting& setting, const FractionPart& del, std::int32_t p)
{
    if (TegnFellesTegn(setting, del, p))
        return p;
    Surface& surface = setting.surface;
    const char32_t tegn = setting.AktueltTegn;
    if (ErIndreParentes(tegn, p, del.forste, del.siste) || tegn == U'÷') {
        PrintCharacter(surface, tegn);
    } else if (tegn == U'x' || tegn == U'X') {
        surface.FontItalic = true;
        PrintCharacter(surface, tegn);
    } else {
        return DrawWordInPart(setting, del, p);
    }
    return p;
}

// Each character of positions fra ... til starts upright, at the part's base line less the raise.
void DrawPart(Typesetting& setting, const FractionPart& del, std::int32_t fra, std::int32_t til,
             std::int32_t (*regel)(Typesetting&, const FractionPart&, std::int32_t))
{
    for (std::int32_t p = fra; p <= til; ++p) {
        setting.AktueltTegn = setting.etikett.Tegn(p);
        setting.surface.FontItalic = false;
        setting.surface.CurrentY = del.grunnlinje - setting.Heving;
        p = regel(setting, del, p);
        setting.AktueltTegn = setting.etikett.Tegn(p);
    }
}

}  // namespace

QString Maaletekst(const std::u32string& del)
{
    QString tekst;
    const auto n = static_cast<std::int64_t>(del.size());
    for (std::int64_t k = 0; k < n; ++k) {
        const char32_t tegn = del[static_cast<std::size_t>(k)];
        const char32_t before = k > 0 ? del[static_cast<std::size_t>(k - 1)] : 0;
        const char32_t after = k + 1 < n ? del[static_cast<std::size_t>(k + 1)] : 0;
        if (ShowsProductDot(before, tegn, after)) {
            tekst += CharacterText(ProductDot);
            continue;
        }
        const bool ytreParentes = (tegn == U'(' || tegn == U')') && !ErIndreParentes(tegn, k, 0, n - 1);
        if (ytreParentes || tegn == U'/' || tegn == U'*' || tegn == U'^')
            continue;
        tekst += (tegn == U'+' || tegn == U'-') ? QStringLiteral("m") : CharacterText(tegn);
    }
    return tekst;
}

void TegnBrok(Typesetting& setting, int i)
{
    Surface& surface = setting.surface;
    const LabelData& etikett = setting.etikett;
    const BrokData& brok = etikett.Brok(i);
    const std::int32_t start = brok.Start;
    const auto lt = static_cast<std::int32_t>(brok.Teller.size());
    const auto ln = static_cast<std::int32_t>(brok.Nevner.size());

    // Double precision, so that a fraction stays in place on a graph zoomed far from 0.
    const double x0 = surface.CurrentX;
    setting.Heving = 0.0;
    const double w1 = surface.TextWidth(Maaletekst(brok.Teller));
    const double w2 = surface.TextWidth(Maaletekst(brok.Nevner));
    const double wmax = w1 > w2 ? w1 : w2;

    const double strekY = etikett.EtikettY + setting.Down(Strekavstand);
    surface.Line(x0 + 0.1 * wmax, strekY, x0 + 0.9 * wmax, strekY);

    const FractionPart teller{etikett.EtikettY - setting.Down(Delavstand), start, start + lt - 1};
    surface.CurrentX = x0 + wmax / 2.0 - w1 / 2.0;
    DrawPart(setting, teller, teller.forste, teller.siste, DrawNumeratorCharacter);

    const FractionPart nevner{etikett.EtikettY + setting.Down(Delavstand), start + lt + 1, start + lt + ln};
    surface.CurrentY = nevner.grunnlinje;
    surface.CurrentX = x0 + wmax / 2.0 - w2 / 2.0;
    // From the "/" itself, whose rule starts every denominator unraised and full size.
    DrawPart(setting, nevner, start + lt, nevner.siste, DrawDenominatorCharacter);

    setting.j += lt + ln + 1;
    surface.CurrentX = x0 + wmax + setting.Across(SpaceAfterFraction);
}
