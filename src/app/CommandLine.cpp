// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "analysis/AnalyseCommand.h"
#include "export/ExportCommand.h"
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

void Complain(const QString& text)
{
    QTextStream(stderr) << text << '\n';
}

}  // namespace

void ChoosePlatformFor(int argc, char** argv)
{
    bool windowless = false;
    for (int i = 1; i < argc; ++i)
        windowless = windowless || IsWindowless(argv[i]);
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
    const QCommandLineOption analyse(QStringLiteral("analyse"),
                                     Tavik::tr("Skriver de spesielle punktene til grafene i filen."), Tavik::tr("fil"));
    const QCommandLineOption decimals(QStringLiteral("decimals"), Tavik::tr("Antall desimaler (0–10) for --analyse."),
                                      Tavik::tr("antall"));
    parser.addOptions({analyse, decimals});
    const ExportOptions exportOptions;
    AddExportOptions(parser, exportOptions);
    if (!parser.parse(arguments)) {
        Complain(parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    // Qt's own options are listed only by Qt's handling of the arguments, which prints the help
    // with them and ends the program there.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (const auto status = RunExportCommand(parser, exportOptions))
        return *status;
    if (parser.isSet(analyse) || parser.isSet(decimals))
        return RunAnalyse(parser.value(analyse), parser.isSet(decimals) ? std::optional(parser.value(decimals)) : std::nullopt);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        Complain(Tavik::tr("Bare én fil kan åpnes om gangen."));
        return 2;
    }
    return OpenWindow{files.value(0)};
}
