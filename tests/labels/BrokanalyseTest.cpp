// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Brokanalyse.h"
#include "labels/TegnBrok.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One expected fraction: the 1-based character positions of its bar, the start of its numerator
// and the end of its denominator, and the two texts; in "1/x" these are 2, 1 and 3.
struct ForventetBrok {
    std::int32_t strek;
    std::int32_t start;
    std::int32_t slutt;
    std::u32string teller;
    std::u32string nevner;
};

struct Fall {
    QString tekst;
    std::vector<ForventetBrok> brok;
};

// CharactersOf splits the text into characters, and AnalyserBrok fills the label's fraction fields
// in place.
LabelData Analysert(const QString& tekst)
{
    LabelData etikett;
    etikett.EtikettTekst = CharactersOf(tekst);
    AnalyserBrok(etikett);
    return etikett;
}

// A "/" with no parenthesis around it takes one operand on each side; unbalanced parentheses bound
// a part only as far as they go; blanks stay in the parts, and "1/2/3" yields two overlapping
// fractions.
const Fall AlleFall[] = {
    {"2*x+3", {}},
    {"(x+1)/(x-1)", {{6, 1, 11, U"(x+1)", U"(x-1)"}}},
    {"2*x^2+3/x-1", {{8, 7, 9, U"3", U"x"}}},
    {"3*x/2", {{4, 3, 5, U"x", U"2"}}},
    {"1/x", {{2, 1, 3, U"1", U"x"}}},
    {"1/x+2", {{2, 1, 3, U"1", U"x"}}},
    {"x^2/4", {{4, 1, 5, U"x^2", U"4"}}},
    {"sin(x)/2", {{7, 4, 8, U"(x)", U"2"}}},
    {"1/2/3", {{2, 1, 5, U"1", U"2/3"}, {4, 1, 5, U"1/2", U"3"}}},
    {"(x+1/2", {{5, 4, 6, U"1", U"2"}}},
    {"x)/2", {{3, 1, 4, U"x)", U"2"}}},
    {"1/(x+1", {{2, 1, 6, U"1", U"(x+1"}}},
    {"/2", {{1, 1, 2, U"", U"2"}}},
    {"1/", {{2, 1, 2, U"1", U""}}},
    {"1 + 2 / 3", {{7, 4, 9, U" 2 ", U" 3"}}},
    {"1¤2/3¤4", {{4, 3, 5, U"2", U"3"}}},
    {"÷1/÷2-x", {{3, 1, 5, U"÷1", U"÷2"}}},
    {"((x+1)*(x-1))/2", {{14, 1, 15, U"((x+1)*(x-1))", U"2"}}},
    {"x^(1/2)", {{5, 1, 7, U"x^(1", U"2)"}}},
    {"\U0001D465/2", {{2, 1, 3, U"\U0001D465", U"2"}}},  // a character outside the basic plane counts once
};

}  // namespace

TEST(Brokanalyse, FindsEachFractionWithItsNumeratorAndDenominator)
{
    for (const Fall& fall : AlleFall) {
        SCOPED_TRACE(fall.tekst.toStdString());
        const LabelData etikett = Analysert(fall.tekst);
        ASSERT_EQ(etikett.AntBrok, static_cast<std::int16_t>(fall.brok.size()));
        // Fractions are numbered from 1, in the order their bars appear.
        for (int i = 1; i <= etikett.AntBrok; ++i) {
            const ForventetBrok& forventet = fall.brok[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(etikett.StrekPos(i), forventet.strek) << "fraction " << i;
            EXPECT_EQ(etikett.TellerStart(i), forventet.start) << "fraction " << i;
            EXPECT_EQ(etikett.Brok(i).Start, forventet.start) << "fraction " << i;
            EXPECT_EQ(etikett.NevnerSlutt(i), forventet.slutt) << "fraction " << i;
            EXPECT_TRUE(etikett.Brok(i).Teller == forventet.teller) << "fraction " << i;
            EXPECT_TRUE(etikett.Brok(i).Nevner == forventet.nevner) << "fraction " << i;
        }
    }
}

// 150 repeats of "+1/2" are 600 characters; the nth bar stands at 4n - 1, so the 100th is at 399,
// the 10th numerator starts at 38 and the eleventh "/" is at 43.
TEST(Brokanalyse, KeepsTheFirstTenFractionsAndTheFirstHundredBarsOfALongText)
{
    QString tekst;
    for (int n = 0; n < 150; ++n)
        tekst += "+1/2";
    const LabelData etikett = Analysert(tekst);
    EXPECT_EQ(etikett.AntBrok, 150);
    EXPECT_EQ(etikett.AntStreker(), 100);
    EXPECT_EQ(etikett.AntBrokposter(), 10);
    EXPECT_EQ(etikett.StrekPos(100), 399);
    EXPECT_EQ(etikett.TellerStart(100), 398);
    EXPECT_EQ(etikett.NevnerSlutt(100), 400);
    EXPECT_EQ(etikett.Brok(10).Start, 38);
    EXPECT_TRUE(etikett.Brok(10).Nevner == U"2");
    EXPECT_FALSE(etikett.ErUtenBrokpost(etikett.StrekPos(10)));
    EXPECT_TRUE(etikett.ErUtenBrokpost(43));  // the eleventh "/"
}

TEST(Brokanalyse, CutsATextLongerThanTheFractionPositionsReach)
{
    // A text one character past LongestLabelText is cut to that length, which drops the trailing
    // "1/2" along with its fraction.
    const QString tekst = QString(LongestLabelText, ' ') + "1/2";
    EXPECT_EQ(static_cast<std::int32_t>(CharactersOf(tekst).size()), LongestLabelText);
    EXPECT_EQ(Analysert(tekst).AntBrok, 0);
    // Four characters short plus "+1/2" fills exactly LongestLabelText, so the fraction ends on
    // the last position.
    const LabelData etikett = Analysert(QString(LongestLabelText - 4, ' ') + "+1/2");
    ASSERT_EQ(etikett.AntBrok, 1);
    EXPECT_EQ(etikett.Brok(1).Start, LongestLabelText - 2);  // the last positions still fit the 16-bit start
    EXPECT_EQ(etikett.NevnerSlutt(1), LongestLabelText);
}

TEST(Maaletekst, LeavesOutOuterParenthesesAndSignsAndMeasuresOperatorsAsM)
{
    // Outer parentheses and "+" or "-" are left out or measured as "m"; "*", "/" and "^" vanish,
    // and an empty part measures as empty.
    const struct {
        std::u32string del;
        QString maaletekst;
    } fall[] = {
        {U"(x+1)", "xm1"},
        {U"(x-1)", "xm1"},
        {U"((x+1)*(x-1))", "(xm1)(xm1)"},
        {U"x^2", "x2"},
        {U"2/3", "23"},
        {U"x)", "x"},
        {U"(x", "x"},
        {U"÷x ", "÷x "},
        {U"", ""},
    };
    for (const auto& f : fall)
        EXPECT_EQ(Maaletekst(f.del), f.maaletekst) << f.maaletekst.toStdString();
}
