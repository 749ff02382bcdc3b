#include "labels/Brokanalyse.h"

namespace {

// The characters that end a numerator or denominator that is not parenthesised.
bool ErStopptegn(char32_t c)
{
    return c == U'+' || c == U'-' || c == U'*' || c == U'¤';
}

// The position of the "(" that matches the ")" just before the "/" at s; 1 when none does.
std::int32_t StartAvGruppeFoer(const EtikettData& etikett, std::int32_t s)
{
    int dybde = 0;
    std::int32_t k = 0;
    do {
        ++k;
        if (s - k < 1)
            return 1;
        const char32_t c = etikett.Tegn(s - k);
        if (c == U'(')
            --dybde;
        if (c == U')')
            ++dybde;
    } while (dybde != 0);
    return s - k;
}

// The position just after the last stop character before s, or 1.
std::int32_t StartEtterStopptegn(const EtikettData& etikett, std::int32_t s)
{
    std::int32_t k = 0;
    do
        ++k;
    while (s - k >= 1 && !ErStopptegn(etikett.Tegn(s - k)));
    return s - k + 1;
}

// The position of the ")" that matches the "(" just after the "/" at s; the text's end when none does.
std::int32_t SluttAvGruppeEtter(const EtikettData& etikett, std::int32_t s)
{
    int dybde = 0;
    std::int32_t k = 0;
    do {
        ++k;
        if (s + k > etikett.Lengde())
            return etikett.Lengde();
        const char32_t c = etikett.Tegn(s + k);
        if (c == U'(')
            ++dybde;
        if (c == U')')
            --dybde;
    } while (dybde != 0);
    return s + k;
}

// The position just before the first stop character after s, or the text's last position.
std::int32_t SluttFoerStopptegn(const EtikettData& etikett, std::int32_t s)
{
    std::int32_t k = 0;
    do
        ++k;
    while (s + k <= etikett.Lengde() && !ErStopptegn(etikett.Tegn(s + k)));
    return s + k - 1;
}

std::u32string Utsnitt(const EtikettData& etikett, std::int32_t fra, std::int32_t lengde)
{
    return etikett.EtikettTekst.substr(static_cast<std::size_t>(fra - 1), static_cast<std::size_t>(lengde));
}

}  // namespace

void FinnBrokstreker(EtikettData& etikett)
{
    int n = 0;
    for (std::int32_t p = 1; p <= etikett.Lengde(); ++p) {
        if (etikett.Tegn(p) != U'/')
            continue;
        ++n;
        if (n <= decltype(etikett.StrekPos)::Storrelse)
            etikett.StrekPos(n) = p;
    }
    etikett.AntBrok = static_cast<std::int16_t>(n);  // the text never exceeds 32767 characters
}

void FinnTellere(EtikettData& etikett)
{
    for (int i = 1; i <= etikett.AntStreker(); ++i) {
        const std::int32_t s = etikett.StrekPos(i);
        const std::int32_t start =
            etikett.Tegn(s - 1) == U')' ? StartAvGruppeFoer(etikett, s) : StartEtterStopptegn(etikett, s);
        etikett.TellerStart(i) = start;
        if (i <= etikett.AntBrokposter())
            etikett.Brok(i).Start = static_cast<std::int16_t>(start);
    }
}

void FinnNevnere(EtikettData& etikett)
{
    for (int i = 1; i <= etikett.AntStreker(); ++i) {
        const std::int32_t s = etikett.StrekPos(i);
        etikett.NevnerSlutt(i) =
            etikett.Tegn(s + 1) == U'(' ? SluttAvGruppeEtter(etikett, s) : SluttFoerStopptegn(etikett, s);
    }
}

void KlippUtBrok(EtikettData& etikett)
{
    for (int i = 1; i <= etikett.AntBrokposter(); ++i) {
        const std::int32_t s = etikett.StrekPos(i);
        etikett.Brok(i).Teller = Utsnitt(etikett, etikett.TellerStart(i), s - etikett.TellerStart(i));
        etikett.Brok(i).Nevner = Utsnitt(etikett, s + 1, etikett.NevnerSlutt(i) - s);
    }
}

void AnalyserBrok(EtikettData& etikett)
{
    FinnBrokstreker(etikett);
    FinnTellere(etikett);
    FinnNevnere(etikett);
    KlippUtBrok(etikett);
}
