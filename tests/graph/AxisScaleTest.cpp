// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/AxisScale.h"

#include <gtest/gtest.h>

// VelgXenhet reads only Xmin and Xmaks of a fresh GraphState and writes Xenh; each case pairs an x
// range with the unit it must choose.
TEST(VelgEnhet, ChoosesTheRoundUnitOfTheBand)
{
    struct Case {
        double minimum, maksimum, xUnit;
    };
    const Case cases[] = {
        {-3.5, 16.3, 1}, {0, 100, 10}, {0, 1, 0.1}, {0, 21.6, 2}, {0, 27, 2.5}, {0, 36, 5},
        {0, 21.599, 2},  // q = 1.79992 rounds to 1,800 at four digits and counts as 1.8
        {-59.4, 59.4, 10}, {2, 6, 0.5},
    };
    for (const Case& c : cases) {
        GraphState state;
        state.Xmin = c.minimum;
        state.Xmaks = c.maksimum;
        VelgXenhet(state);
        EXPECT_DOUBLE_EQ(state.Xenh, c.xUnit) << c.minimum << " … " << c.maksimum;
    }
    // A default GraphState must give a y unit of 1, and the band 0 … 0,5 must give 0,05.
    GraphState state;
    VelgYenhet(state);
    EXPECT_EQ(state.Yenh, 1);
    state.Ymin = 0;
    state.Ymaks = 0.5;
    VelgYenhet(state);
    EXPECT_DOUBLE_EQ(state.Yenh, 0.05);
}

// A range of no width gives a unit of exactly 0, and a reversed range gives a negative one, so
// callers can tell either from a usable unit.
TEST(VelgEnhet, GivesNoPositiveUnitForARangeWithoutWidth)
{
    EXPECT_EQ(ValgtEnhet(5, 5, 12), 0);
    EXPECT_LT(ValgtEnhet(5, 1, 12), 0);
}

// Rounding keeps the sign, leaves 0 as 0, and cleans binary noise: 0.1 + 0.2 comes back as exactly
// 0.3 at six digits.
TEST(Avrund, RoundsToSignificantDigits)
{
    EXPECT_DOUBLE_EQ(Avrund(2.346, 3), 2.35);
    EXPECT_DOUBLE_EQ(Avrund(-2.346, 3), -2.35);
    EXPECT_DOUBLE_EQ(Avrund(987, 2), 990);
    EXPECT_EQ(Avrund(0, 6), 0);
    EXPECT_DOUBLE_EQ(Avrund(1.875, 4), 1.875);
    EXPECT_DOUBLE_EQ(Avrund(0.1 + 0.2, 6), 0.3);
    EXPECT_DOUBLE_EQ(Avrund(7.345, 1), 7);
    EXPECT_DOUBLE_EQ(Avrund(-0.0449, 2), -0.045);
}

// A comma already in the text stays, and the empty text stays empty.
TEST(PunktTilKomma, TurnsEveryPointIntoAComma)
{
    EXPECT_EQ(PunktTilKomma("1.5"), "1,5");
    EXPECT_EQ(PunktTilKomma("2,5"), "2,5");
    EXPECT_EQ(PunktTilKomma(""), "");
    EXPECT_EQ(PunktTilKomma("1.2.3"), "1,2,3");
}
