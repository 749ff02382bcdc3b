#include "labels/TegnBrok.h"

#include <string_view>

namespace {

constexpr double Strekavstand = 175.0;  // vertical layout units from the label's top to the bar
constexpr double Delavstand = 200.0;    // vertical layout units from the label's top to each part's top
constexpr double Luft = 30.0;           // horizontal layout units for a "/" inside a part
constexpr double Etterluft = 60.0;      // horizontal layout units after the fraction

// "/" inside a part: ends an exponent and leaves room.
void TegnStrekIDel(Setting& setting)
{
    AvsluttEksponent(setting);
    setting.flate.CurrentX += setting.h(Luft);
}

// The actions both parts share; false when the character has none there.
bool TegnFellesTegn(Setting& setting, double grunnlinje)
{
    const char32_t tegn = setting.AktueltTegn;
    if (ErSiffer(tegn))
        PrintTegn(setting.flate, tegn);
    else if (tegn == U'/')
        TegnStrekIDel(setting);
    else if (tegn == U'-')
        TegnMinus(setting, grunnlinje);
    else if (tegn == U'+')
        TegnPluss(setting, grunnlinje);
    else if (tegn == U'^')
        StartEksponent(setting);
    else
        return false;
    return true;
}

// A numerator draws x always in lower case, the letters of the function names without a
// blank, and the negative sign as a dash. Its outer parentheses are left out.
void TegnTellertegn(Setting& setting, double grunnlinje, std::int32_t p, std::int32_t forste, std::int32_t siste)
{
    if (TegnFellesTegn(setting, grunnlinje))
        return;
    Surface& flate = setting.flate;
    const char32_t tegn = setting.AktueltTegn;
    if ((tegn == U'(' && p != forste) || (tegn == U')' && p != siste)) {
        PrintTegn(flate, tegn);
    } else if (tegn == U'x' || tegn == U'X') {
        flate.FontItalic = true;
        PrintTegn(flate, U'x');
    } else if (tegn == U'÷') {
        PrintTegn(flate, Tankestrek);
    } else {
        const char32_t bokstav = SmaBokstav(tegn);
        if (std::u32string_view(U"sincota").find(bokstav) != std::u32string_view::npos)
            PrintTegn(flate, bokstav);
    }
}

// A denominator draws x as typed, the negative sign as "÷" and no other letter. Its outer
// parentheses are left out.
void TegnNevnertegn(Setting& setting, double grunnlinje, std::int32_t p, std::int32_t forste, std::int32_t siste)
{
    if (TegnFellesTegn(setting, grunnlinje))
        return;
    Surface& flate = setting.flate;
    const char32_t tegn = setting.AktueltTegn;
    if ((tegn == U'(' && p != forste) || (tegn == U')' && p != siste) || tegn == U'÷') {
        PrintTegn(flate, tegn);
    } else if (tegn == U'x' || tegn == U'X') {
        flate.FontItalic = true;
        PrintTegn(flate, tegn);
    }
}

}  // namespace

QString Maaletekst(const std::u32string& del)
{
    QString tekst;
    const std::size_t n = del.size();
    for (std::size_t k = 0; k < n; ++k) {
        const char32_t tegn = del[k];
        const bool ytreParentes = (tegn == U'(' && k == 0) || (tegn == U')' && k == n - 1);
        if (ytreParentes || tegn == U'/' || tegn == U'*' || tegn == U'^')
            continue;
        tekst += (tegn == U'+' || tegn == U'-') ? QStringLiteral("m") : Tekst(tegn);
    }
    return tekst;
}

void TegnBrok(Setting& setting, int i)
{
    Surface& flate = setting.flate;
    const EtikettData& etikett = setting.etikett;
    const BrokData& brok = etikett.Brok(i);
    const std::int32_t start = brok.Start;
    const auto lt = static_cast<std::int32_t>(brok.Teller.size());
    const auto ln = static_cast<std::int32_t>(brok.Nevner.size());

    const float x0 = static_cast<float>(flate.CurrentX);
    setting.Heving = 0.0;
    const float w1 = static_cast<float>(flate.TextWidth(Maaletekst(brok.Teller)));
    const float w2 = static_cast<float>(flate.TextWidth(Maaletekst(brok.Nevner)));
    const float wmax = w1 > w2 ? w1 : w2;

    const double strekY = etikett.EtikettY + setting.v(Strekavstand);
    flate.Line(x0 + 0.1 * wmax, strekY, x0 + 0.9 * wmax, strekY);

    const double tellerlinje = etikett.EtikettY - setting.v(Delavstand);
    flate.CurrentX = x0 + wmax / 2.0 - w1 / 2.0;
    for (std::int32_t p = start; p <= start + lt - 1; ++p) {
        setting.AktueltTegn = etikett.Tegn(p);
        flate.FontItalic = false;
        flate.CurrentY = tellerlinje - setting.Heving;
        TegnTellertegn(setting, tellerlinje, p, start, start + lt - 1);
    }

    const double nevnerlinje = etikett.EtikettY + setting.v(Delavstand);
    flate.CurrentY = nevnerlinje;
    flate.CurrentX = x0 + wmax / 2.0 - w2 / 2.0;
    // From the "/" itself, whose rule starts every denominator unraised and full size.
    for (std::int32_t p = start + lt; p <= start + lt + ln; ++p) {
        setting.AktueltTegn = etikett.Tegn(p);
        flate.FontItalic = false;
        flate.CurrentY = nevnerlinje - setting.Heving;
        TegnNevnertegn(setting, nevnerlinje, p, start + lt + 1, start + lt + ln);
    }

    setting.j += lt + ln + 1;
    flate.CurrentX = x0 + wmax + setting.h(Etterluft);
}
