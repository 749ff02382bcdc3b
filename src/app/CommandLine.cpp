// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "analysis/AnalyseCommand.h"
#include "export/ExportCommand.h"
#include "platform/ExitStatus.h"
#include "platform/Translation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

// Long options (Qt's own take a single dash) and the short ones of help and version are answered
// on the terminal; none of them opens the window.
bool IsWindowless(const char* argument)
{
    for (const char* option : {"-h", "-?", "-v"})
        if (std::strcmp(argument, option) == 0)
            return true;
    return std::strncmp(argument, "--", 2) == 0;
}

// The options of the work done without a window.
struct CommandOptions {
    QCommandLineOption analyse{QStringLiteral("analyse"), Tavik::tr("Skriver de spesielle punktene til grafene i filen."),
                               Tavik::tr("fil")};
    QCommandLineOption decimals{QStringLiteral("decimals"), Tavik::tr("Antall desimaler (0–10) for --analyse."),
                                Tavik::tr("antall")};
    QCommandLineOption equals{QStringLiteral("equals"),
                              Tavik::tr("Tar med løsningene av f(x) = K for --analyse."), QStringLiteral("K")};
    QCommandLineOption from{QStringLiteral("from"), Tavik::tr("Nedre grense A for integralene i --analyse."),
                            QStringLiteral("A")};
    QCommandLineOption to{QStringLiteral("to"), Tavik::tr("Øvre grense B for integralene i --analyse."),
                          QStringLiteral("B")};
    ExportOptions picture;
};

// The one rule of the command line: every option at most once, one kind of work at a time, each
// option with its work, and exactly the files the work takes. Empty when the arguments keep it.
QString UsageFault(const QCommandLineParser& parser, const CommandOptions& options)
{
    for (const QCommandLineOption* option :
         {&options.analyse, &options.decimals, &options.equals, &options.from, &options.to, &options.picture.target,
          &options.picture.size, &options.picture.dpi})
        if (parser.values(*option).size() > 1)
            return Tavik::tr("--%1 er gitt mer enn én gang.").arg(option->names().constFirst());
    const bool exporting = parser.isSet(options.picture.target);
    const bool analysing = parser.isSet(options.analyse);
    const QStringList files = parser.positionalArguments();
    if (exporting && analysing)
        return Tavik::tr("--export og --analyse kan ikke brukes sammen.");
    if (!exporting && (parser.isSet(options.picture.size) || parser.isSet(options.picture.dpi)))
        return Tavik::tr("--size og --dpi hører til --export.");
    if (!analysing && parser.isSet(options.decimals))
        return Tavik::tr("--decimals hører til --analyse: --analyse FIL --decimals N.");
    if (!analysing && (parser.isSet(options.equals) || parser.isSet(options.from) || parser.isSet(options.to)))
        return Tavik::tr("--equals, --from og --to hører til --analyse: --analyse FIL --from A --to B.");
    if (parser.isSet(options.from) != parser.isSet(options.to))
        return Tavik::tr("--from og --to brukes sammen: --from A --to B.");
    if (exporting && files.size() != 1)
        return Tavik::tr("Skriv navnet på én grafil (.tvk) etter --export %1.").arg(parser.value(options.picture.target));
    if (analysing && parser.value(options.analyse).isEmpty())
        return Tavik::tr("Oppgi grafen som skal analyseres: --analyse FIL.");
    if (analysing && !files.isEmpty())
        return Tavik::tr("--analyse tar bare én fil; «%1» er til overs.").arg(files.constFirst());
    if (files.size() > 1)
        return Tavik::tr("Bare én fil kan åpnes om gangen.");
    return {};
}

}  // namespace

void ChoosePlatformFor(int argc, char** argv)
{
    bool windowless = false;
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        windowless = windowless || IsWindowless(argv[i]);
        // A word after one of Qt's own options (-style fusion) is that option's value, not a file.
        files += argv[i][0] != '-' && argv[i - 1][0] != '-' ? 1 : 0;
    }
    // Two files are refused before any window is made, so the refusal needs no display either.
    windowless = windowless || files > 1;
    if (!windowless)
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is for our own messages: Qt's notices (such as a missing runtime folder when
    // no one is logged in) would only bury them.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "default.warning=false");
}

std::variant<int, OpenWindow> RunCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Tavik::tr("Tavik tegner grafer til funksjoner og punkter."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(Tavik::tr("fil"), Tavik::tr("Grafen (.tvk) som skal åpnes."), Tavik::tr("[fil]"));
    const CommandOptions options;
    parser.addOptions({options.analyse, options.decimals, options.equals, options.from, options.to});
    AddExportOptions(parser, options.picture);
    if (!parser.parse(arguments))
        return Refuse(parser.errorText(), ExitStatus::UsageFault);
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return ExitStatus::Done;
    }
    // Qt's own options are listed only by Qt's handling of the arguments, which prints the help
    // with them and ends the program there.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return ExitStatus::Done;
    }
    if (const QString fault = UsageFault(parser, options); !fault.isEmpty())
        return Refuse(fault, ExitStatus::UsageFault);
    if (parser.isSet(options.picture.target))
        return RunExportCommand(parser, options.picture);
    if (parser.isSet(options.analyse)) {
        const auto value = [&parser](const QCommandLineOption& option) {
            return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
        };
        return RunAnalyse(parser.value(options.analyse), {value(options.decimals), value(options.equals),
                                                          value(options.from), value(options.to)});
    }
    return OpenWindow{parser.positionalArguments().value(0)};
}
