#include "labels/TegnEtikett.h"

#include "labels/Setting.h"
#include "labels/TegnBrok.h"

namespace {

constexpr double Navneluft = 40.0;      // horizontal layout units after the function's letter
constexpr double Parentesluft = 15.0;   // horizontal layout units on either side of a parenthesis

void SkrivFunksjonsnavn(Surface& flate, const Setting& setting)
{
    static constexpr char32_t Bokstaver[] = {U'f', U'g', U'h'};
    const std::int16_t nr = setting.etikett.EtikettNr;
    if (nr < 0 || nr > 2)
        return;
    flate.FontItalic = true;
    PrintTegn(flate, Bokstaver[nr]);
    flate.FontItalic = false;
    flate.CurrentX += setting.h(Navneluft);
    flate.Print(QStringLiteral("("));
    flate.FontItalic = true;
    flate.Print(QStringLiteral("x"));
    flate.FontItalic = false;
    flate.Print(QStringLiteral(") = "));
}

// A "/" whose fraction is drawn stacked needs no sign; one beyond the fraction records is
// written as a slash, so that the fraction still reads as one.
void TegnStrek(Setting& setting)
{
    AvsluttEksponent(setting);
    setting.flate.CurrentY = setting.etikett.EtikettY;
    if (setting.etikett.ErUtenBrokpost(setting.j))
        PrintTegn(setting.flate, U'/');
}

void TegnParentes(Setting& setting)
{
    AvsluttEksponent(setting);
    setting.flate.CurrentX += setting.h(Parentesluft);
    PrintTegn(setting.flate, setting.AktueltTegn);
    setting.flate.CurrentX += setting.h(Parentesluft);
}

// The letters of the function names; "n" and "g" end a name, and so does an "s" after "o".
void TegnBokstav(Setting& setting)
{
    const char32_t bokstav = SmaBokstav(setting.AktueltTegn);
    const bool slutterNavn = bokstav == U'n' || bokstav == U'g' || (bokstav == U's' && setting.ForrigeTegn == U'o');
    switch (bokstav) {
    case U's': case U'i': case U'n': case U'c': case U'o': case U'l': case U'g': case U't': case U'a':
        setting.flate.Print(slutterNavn ? Tekst(bokstav) + QLatin1Char(' ') : Tekst(bokstav));
        break;
    default:
        break;  // other characters are not drawn and take no room
    }
}

void TegnUtenforBrok(Setting& setting)
{
    Surface& flate = setting.flate;
    const double grunnlinje = setting.etikett.EtikettY;
    const char32_t tegn = setting.AktueltTegn;
    if (ErSiffer(tegn)) {
        flate.CurrentY = grunnlinje - setting.Heving;
        PrintTegn(flate, tegn);
    } else if (tegn == U'/') {
        TegnStrek(setting);
    } else if (tegn == U'-') {
        TegnMinus(setting, grunnlinje);
    } else if (tegn == U'+') {
        TegnPluss(setting, grunnlinje);
    } else if (tegn == U'x' || tegn == U'X') {
        flate.FontItalic = true;
        flate.CurrentY = grunnlinje - setting.Heving;
        PrintTegn(flate, tegn);
        flate.FontItalic = false;
    } else if (tegn == U'(' || tegn == U')') {
        TegnParentes(setting);
    } else if (tegn == U'^') {
        StartEksponent(setting);
    } else if (tegn == U'÷' || tegn == U'¤') {
        PrintTegn(flate, tegn);
    } else {
        TegnBokstav(setting);
    }
}

}  // namespace

void TegnEtikett(Surface& flate, const EtikettData& etikett)
{
    flate.FontName = QStringLiteral("Times New Roman");
    flate.FontSize = Normalstorrelse;
    flate.CurrentY = etikett.EtikettY;
    flate.CurrentX = etikett.EtikettX;
    flate.ForeColor = etikett.EtikettFarge;
    Setting setting{flate, etikett};
    SkrivFunksjonsnavn(flate, setting);
    const std::int32_t lengde = etikett.Lengde();
    for (setting.j = 1; setting.j <= lengde; ++setting.j) {
        flate.CurrentY = etikett.EtikettY;
        for (int i = 1; i <= etikett.AntBrokposter(); ++i)
            if (etikett.Brok(i).Start == setting.j)
                TegnBrok(setting, i);
        setting.ForrigeTegn = setting.AktueltTegn;
        setting.AktueltTegn = etikett.Tegn(setting.j);
        TegnUtenforBrok(setting);
    }
    flate.CurrentX = 0.2;
    flate.CurrentY = -10.0;
}
