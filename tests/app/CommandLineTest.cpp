// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTavik.h"

#include <gtest/gtest.h>

struct HelpCase {
    const char* name;
    const char* option;
    bool listsQtsOptions;
    friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.option; }
};

class CommandLineHelp : public testing::TestWithParam<HelpCase> {};

// Both helps print in Bokmål and end at once, without a display; only --help-all adds Qt's own
// options.
TEST_P(CommandLineHelp, PrintsInBokmaalAndEnds)
{
    const TavikRun help = RunTavik({QString::fromLatin1(GetParam().option)});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    const QString usage = help.out.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Bruk: "))) << usage.toStdString();
    EXPECT_TRUE(usage.endsWith(QStringLiteral(" [valg] [fil]"))) << usage.toStdString();
    for (const char* option : {"--help-all", "--version", "--export <UT>", "--size <BxH>", "--dpi <N>", "--analyse <fil>",
                               "--decimals <antall>"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(option))) << option;
    EXPECT_EQ(help.out.contains(QStringLiteral("--platform <")), GetParam().listsQtsOptions) << help.out.toStdString();
    EXPECT_EQ(help.out.contains(QStringLiteral("Mappen med plattformtilleggene.")), GetParam().listsQtsOptions);
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLineHelp,
                         testing::Values(HelpCase{"Help", "--help", false}, HelpCase{"ShortHelp", "-h", false},
                                         HelpCase{"HelpAll", "--help-all", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, AnswersVersionWithoutADisplay)
{
    const TavikRun version = RunTavik({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out.toStdString(), "Tavik " TAVIK_VERSION "\n");
}

TEST(CommandLine, RefusesAnUnknownOptionInNorwegian)
{
    const TavikRun unknown = RunTavik({QStringLiteral("--tegn")});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_EQ(unknown.err.toStdString(), "Ukjent valg «tegn».\n");
    EXPECT_TRUE(unknown.out.isEmpty());
}
