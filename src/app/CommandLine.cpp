#include "app/CommandLine.h"

#include "app/TavikWindow.h"
#include "export/ExportCommand.h"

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
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (IsWindowless(argv[i])) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
}

std::variant<int, OpenWindow> RunCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tavik tegner grafer til funksjoner og punkter."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("fil"), QStringLiteral("Grafen (.tvk) som skal åpnes."),
                                 QStringLiteral("[fil]"));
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
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (const auto status = RunExportCommand(parser, exportOptions, [] { return std::make_unique<TavikWindow>(); }))
        return *status;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        Complain(QStringLiteral("Bare én fil kan åpnes om gangen."));
        return 2;
    }
    return OpenWindow{files.value(0)};
}
