// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Language.h"

#include <gtest/gtest.h>

namespace {

struct EnvironmentCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
};

class LanguageOfEnvironmentTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageOfEnvironmentTest, FollowsTheSystemsOrder)
{
    const EnvironmentCase& c = GetParam();
    EXPECT_EQ(LanguageOfEnvironment(QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                                    QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOfEnvironmentTest,
    testing::Values(
        // Nothing set, or a language the program has not: Bokmål.
        EnvironmentCase{"", "", "", "", Language::Bokmaal}, EnvironmentCase{"", "", "", "C", Language::Bokmaal},
        EnvironmentCase{"", "", "", "de_DE.UTF-8", Language::Bokmaal},
        // The locale names as the system writes them.
        EnvironmentCase{"", "", "", "nn_NO.UTF-8", Language::Nynorsk},
        EnvironmentCase{"", "", "", "en_GB@euro", Language::English},
        EnvironmentCase{"", "", "", "nb_NO.UTF-8", Language::Bokmaal},
        // LANGUAGE comes first, and its first entry the program has wins.
        EnvironmentCase{"nn", "", "", "en_US.UTF-8", Language::Nynorsk},
        EnvironmentCase{"en", "", "nn_NO.UTF-8", "nb_NO.UTF-8", Language::English},
        EnvironmentCase{"de:sv:en_US:nn", "", "", "nb_NO", Language::English},
        EnvironmentCase{"no:en", "", "", "", Language::Bokmaal},
        EnvironmentCase{"de", "", "", "nn_NO.UTF-8", Language::Nynorsk},
        // Then LC_ALL, LC_MESSAGES and LANG, the first that is set deciding.
        EnvironmentCase{"", "en_US.UTF-8", "nn_NO.UTF-8", "nn_NO.UTF-8", Language::English},
        EnvironmentCase{"", "", "nn_NO.UTF-8", "en_US.UTF-8", Language::Nynorsk},
        EnvironmentCase{"", "", "de_DE.UTF-8", "en_US.UTF-8", Language::Bokmaal}));

}  // namespace
