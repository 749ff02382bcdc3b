// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphFileWith.h"
#include "RunTavik.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

namespace {

class CommandLineFiles : public testing::Test {
protected:
    CommandLineFiles()
    {
        Put("graf.tvk", GraphFileWith("x^2-4"));
        Put("feil.tvk", GraphFileWith("x^2-4", "x+*2"));
        Put("pol.tvk", GraphFileWith("1/x"));
    }
    void Put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

struct Expected {
    QStringList arguments;  // "@name" stands for the file of that name in the test's folder
    int status;
    const char* says;  // on standard error
};

// One rule for every command: a usage error exits 2 with a message, a file that cannot be read or
// a graph whose work cannot be done in full exits 1, work done exits 0.
TEST_F(CommandLineFiles, EveryCommandKeepsTheOneRuleOfExitStatuses)
{
    const Expected table[] = {
        {{"--tegn"}, 2, "Ukjent valg"},
        {{"@graf.tvk", "@feil.tvk"}, 2, "Bare én fil"},
        {{"--analyse", "@graf.tvk", "@feil.tvk"}, 2, "til overs"},
        {{"--analyse", "@graf.tvk", "--analyse", "@graf.tvk"}, 2, "mer enn én gang"},
        {{"--analyse", "@graf.tvk", "--decimals", "11"}, 2, "«11»"},
        {{"--analyse", "@graf.tvk", "--decimals", "1", "--decimals", "2"}, 2, "mer enn én gang"},
        {{"--decimals", "3", "@graf.tvk"}, 2, "--decimals hører til --analyse"},
        {{"--export", "@a.png", "--export", "@b.png", "@graf.tvk"}, 2, "mer enn én gang"},
        {{"--export", "@a.png", "@graf.tvk", "--analyse", "@graf.tvk"}, 2, "kan ikke brukes sammen"},
        {{"--export", "@a.png"}, 2, "Skriv navnet på én grafil"},
        {{"--export", "@a.png", "@graf.tvk", "@feil.tvk"}, 2, "Skriv navnet på én grafil"},
        {{"--export", "@a.png", "@graf.tvk", "--dpi", "9"}, 2, "helt tall fra 10 til 2400"},
        {{"--export", "@a.jpg", "@graf.tvk"}, 2, ".png, .svg eller .pdf"},
        {{"--size", "16x11", "@graf.tvk"}, 2, "--size og --dpi hører til --export"},
        {{"--analyse", "@graf.tvk", "--equals", "x"}, 2, "--equals må være et tall"},
        {{"--analyse", "@graf.tvk", "--from", "1"}, 2, "brukes sammen"},
        {{"--analyse", "@graf.tvk", "--from", "1", "--to", "2,5,"}, 2, "«2,5,»"},
        {{"--from", "1", "--to", "2", "@graf.tvk"}, 2, "hører til --analyse"},
        {{"--analyse", "@pol.tvk", "--from", "-1", "--to", "1"}, 1, "har en pol ved x = 0"},
        {{"--analyse", "@mangler.tvk"}, 1, "Filen finnes ikke."},
        {{"--analyse", "@feil.tvk"}, 1, "g(x)"},
        {{"--export", "@a.png", "@mangler.tvk"}, 1, "Filen finnes ikke."},
        {{"--export", "@a.png", "@feil.tvk"}, 1, "g(x)"},
        {{"--analyse", "@graf.tvk"}, 0, ""},
    };
    for (const Expected& row : table) {
        QStringList arguments;
        for (const QString& argument : row.arguments)
            arguments << (argument.startsWith('@') ? Path(argument.mid(1)) : argument);
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const TavikRun run = RunTavik(arguments);
        EXPECT_EQ(run.exitCode, row.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
        EXPECT_EQ(run.err.isEmpty(), row.status == 0) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("a.png")));
    }
}

struct AnalyseCase {
    QByteArray f, g;
    QStringList options;
    std::string lines;  // that the output holds, in this order
};

// Worked out by hand: the inflection point of x^3 - 6x^2 + 9x + 1 where 6x - 12 = 0; the integral of
// x^2 from 0 to 3 is 9; x^2 and x + 2 meet at -1 and 2 and enclose 9/2; sin(x) = 1/2 at pi/6,
// 5 pi/6 and 13 pi/6 within -2 to 8.
TEST_F(CommandLineFiles, TheAnalysisAddsInflectionPointsIntegralsAndSolutions)
{
    const AnalyseCase cases[] = {
        {"x^3-6*x^2+9*x+1", {}, {}, "f\ttoppunkt\t1\t5\nf\tbunnpunkt\t3\t1\nf\tvendepunkt\t2\t3\n"},
        {"x^2", {}, {"--from", "0", "--to", "3"}, "f\tintegral\t0\t3\t9\n"},
        {"x^2", "x+2", {"--from", "-1", "--to", "2"},
         "f og g\tskjæringspunkt\t-1\t1\nf og g\tskjæringspunkt\t2\t4\n"
         "f\tintegral\t-1\t2\t3\ng\tintegral\t-1\t2\t7,5\nf og g\tareal\t-1\t2\t4,5\n"},
        {"x^2", "x+2", {"--from", "2.0", "--to", "-1,0", "--decimals", "3"},
         "f\tintegral\t2\t-1\t-3\ng\tintegral\t2\t-1\t-7,5\nf og g\tareal\t2\t-1\t4,5\n"},
        {"sin(x)", {}, {"--equals", "0,5"},
         "f\tløsning\t0,52\t0,5\nf\tløsning\t2,62\t0,5\nf\tløsning\t6,81\t0,5\n"},
    };
    for (const AnalyseCase& c : cases) {
        SCOPED_TRACE(c.f.toStdString() + " " + c.options.join(' ').toStdString());
        Put("analyse.tvk", GraphFileWith(c.f, c.g));
        const TavikRun run = RunTavik(QStringList{"--analyse", Path("analyse.tvk")} + c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.endsWith(QString::fromStdString(c.lines))) << run.out.toStdString();
    }
}

// The zeros of f are listed though g cannot be worked out; the exit says the work was not whole.
TEST_F(CommandLineFiles, TheAnalysisOfAGraphWithARefusedFunctionListsTheOthers)
{
    const TavikRun run = RunTavik({"--analyse", Path("feil.tvk")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.toStdString(), "f\tnullpunkt\t-2\t0\nf\tnullpunkt\t2\t0\nf\tbunnpunkt\t0\t-4\n");
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Feilnr = ")) << run.err.toStdString();
}

// Thousands of turns in an expression of 60,000 characters: the search gives it up within its
// work, says so, and the exit says the work was not whole.
TEST_F(CommandLineFiles, TheAnalysisGivesUpAFunctionOfTooMuchWorkAndNamesIt)
{
    QByteArray turning = "sin(9*x)";
    while (turning.size() < 60000)
        turning += "+sin(9*x)";
    Put("tung.tvk", GraphFileWith("x^2-4", turning));
    const TavikRun run = RunTavik({"--analyse", Path("tung.tvk")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.startsWith("f\tnullpunkt\t-2\t0\n")) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("Ga opp de spesielle punktene til g:")) << run.err.toStdString();
}

// A settings file that is a FIFO would block the first read for ever: it is left alone, with one
// line on standard error, and the work is done with the defaults.
TEST_F(CommandLineFiles, ASettingsFileThatIsAFifoNeitherBlocksNorIsWrittenOver)
{
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Path("config").toLocal8Bit());
    ASSERT_TRUE(QDir().mkpath(Path("config/Tavik")));
    const QByteArray fifo = QFile::encodeName(Path("config/Tavik/Tavik.conf"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const TavikRun run = RunTavik({"--analyse", Path("graf.tvk")});
    qputenv("XDG_CONFIG_HOME", previous);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("blir ikke brukt")) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("f\tnullpunkt")) << run.out.toStdString();
    struct stat after {};
    ASSERT_EQ(lstat(fifo.constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
}

}  // namespace
