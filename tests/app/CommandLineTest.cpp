// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTavik.h"

#include <gtest/gtest.h>

TEST(CommandLine, AnswersHelpAndVersionWithoutADisplay)
{
    const TavikRun help = RunTavik({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("Bruk:"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));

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
