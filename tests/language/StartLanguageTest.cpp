// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTavik.h"

#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The program started from a terminal, with LANGUAGE and the remembered choice as given.
class StartLanguageTest : public testing::Test {
protected:
    // Restores LANGUAGE to nb and removes the remembered choice, so runs that come later in this
    // process start from Bokmål.
    ~StartLanguageTest() override
    {
        qputenv("LANGUAGE", "nb");
        KeepSettings({{QStringLiteral("language"), QVariant()}});
    }

    static QString HelpDescription(const char* language, const QString& remembered)
    {
        // The variable is set in this process before RunTavik, so the started program sees it.
        qputenv("LANGUAGE", language);
        // An empty string means no choice is stored. It is written as a null QVariant rather than
        // an empty one.
        KeepSettings({{QStringLiteral("language"), remembered.isEmpty() ? QVariant() : QVariant(remembered)}});
        const TavikRun run = RunTavik({QStringLiteral("--help")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Only the second line of the help output, the program's description, is compared.
        return run.out.section(QLatin1Char('\n'), 1, 1);
    }
};

TEST_F(StartLanguageTest, TheSystemLanguageUnlessAChoiceIsRemembered)
{
    const std::string english = "Tavik draws graphs of functions and points.";
    const std::string nynorsk = "Tavik teiknar grafar til funksjonar og punkt.";
    const std::string bokmaal = "Tavik tegner grafer til funksjoner og punkter.";
    EXPECT_EQ(HelpDescription("en", {}).toStdString(), english);
    EXPECT_EQ(HelpDescription("nn", {}).toStdString(), nynorsk);
    // "de" is a language the program does not have, so it falls back to Bokmål.
    EXPECT_EQ(HelpDescription("de", {}).toStdString(), bokmaal);
    // A remembered choice wins over LANGUAGE: "en" in the environment with "nn" remembered gives
    // Nynorsk.
    EXPECT_EQ(HelpDescription("en", QStringLiteral("nn")).toStdString(), nynorsk);
    EXPECT_EQ(HelpDescription("nn", QStringLiteral("nb")).toStdString(), bokmaal);
}

}  // namespace
