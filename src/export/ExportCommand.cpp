// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportCommand.h"

#include "export/PictureFile.h"
#include "export/TypedNumbers.h"
#include "files/GraphFiles.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/ExitStatus.h"
#include "platform/FileFaults.h"
#include "platform/RegularFile.h"
#include "platform/Translation.h"
#include "print/SkriverDialog.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <optional>

using ExitStatus::FileFault;
using ExitStatus::UsageFault;

bool ReadSize(const QString& text, PictureChoice& choice)
{
    // Width and height are split at x, X or ×. For example, "12x8" gives 12 and 8 cm, while
    // "12x8x3" or "12" does not have exactly two parts and is refused. The choice is changed only
    // when both parts read as numbers.
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[xX×]")));
    if (parts.size() != 2)
        return false;
    const std::optional<double> width = TypedNumber(parts[0]);
    const std::optional<double> height = TypedNumber(parts[1]);
    if (!width || !height)
        return false;
    choice.widthCm = *width;
    choice.heightCm = *height;
    return true;
}

ExportOptions::ExportOptions()
    : target(QStringLiteral("export"),
             Tavik::tr("Lagrer bildet av grafen i filen UT (.png, .svg eller .pdf) uten å vise vinduet."),
             Tavik::tr("UT")),
      size(QStringLiteral("size"),
           Tavik::tr("Diagrammets bredde x høyde i centimeter, for eksempel 12x8 (16x11,3 om ikke valgt)."),
           Tavik::tr("BxH")),
      dpi(QStringLiteral("dpi"), Tavik::tr("Oppløsningen til PNG-bilder i punkter per tomme (300 om ikke valgt)."),
          QStringLiteral("N"))
{
}

void AddExportOptions(QCommandLineParser& parser, const ExportOptions& options)
{
    parser.addOptions({options.target, options.size, options.dpi});
}

QString OutputFault(const QString& graphFile, const QString& picture)
{
    const QString shown = QDir::toNativeSeparators(picture);
    // This is checked before the kind of name, so writing the picture over its own graph file is
    // refused even though that file is a regular one.
    if (SameFile(graphFile, picture))
        return Tavik::tr("Bildet kan ikke skrives over grafen det lages av: %1.").arg(shown);
    switch (KindAt(picture)) {
    case NameKind::Folder:
        return Tavik::tr("Kan ikke skrive til %1: navnet er en mappe, ikke en fil.").arg(shown);
    case NameKind::Other:
        return Tavik::tr("Kan ikke skrive til %1: %2").arg(shown, NotRegularReason());
    // A missing name will be created and an existing regular file overwritten, so both pass.
    case NameKind::Missing:
    case NameKind::RegularFile:
        break;
    }
    return {};
}

int RunExportCommand(const QCommandLineParser& parser, const ExportOptions& options)
{
    const QString out = parser.value(options.target);
    const QStringList files = parser.positionalArguments();
    // The output name's format is checked first, before any file is read, so an unknown extension
    // fails as a usage fault.
    if (!FormatOfFile(out))
        return Refuse(FormatFault(out), UsageFault);
    PictureChoice choice;
    if (parser.isSet(options.size) && !ReadSize(parser.value(options.size), choice))
        return Refuse(Tavik::tr("Skjønner ikke størrelsen «%1»: skriv bredde x høyde i centimeter, for "
                                "eksempel 16x11,3.")
                          .arg(parser.value(options.size)),
                      UsageFault);
    // The size is checked only when it is given on the command line; SizeFault is called once to
    // test and again for the message.
    if (parser.isSet(options.size) && !SizeFault(choice).isEmpty())
        return Refuse(SizeFault(choice), UsageFault);
    // Unlike the size, the resolution is checked even when it is not given, so the default also
    // passes through DotsFault.
    if (parser.isSet(options.dpi))
        choice.dotsPerInch = TypedDotsPerInch(parser.value(options.dpi));
    if (!DotsFault(choice).isEmpty())
        return Refuse(DotsFault(choice), UsageFault);
    // The first positional argument is both the graph that is read and the name the output must
    // not match.
    if (const QString fault = OutputFault(files.front(), out); !fault.isEmpty())
        return Refuse(fault, UsageFault);
    Graph graph;
    const QString unread = LoadGraphFile(graph, files.front());
    if (!unread.isEmpty())
        return Refuse(unread, FileFault);
    const Plan plan = Resolve(graph.Content());
    // No Refuse call is made here, so any message for an undrawable function comes from
    // EveryFunctionDrawable itself, which is given the file name.
    if (!EveryFunctionDrawable(graph, files.front()))
        return FileFault;
    const PictureSource source{graph, plan, DefaultPrintSettings(graph)};
    const QString refusal = WritePictureFile(source, out, choice);
    // Success gives Done. A failed write is a file fault, distinct from the usage faults above.
    return refusal.isEmpty() ? ExitStatus::Done : Refuse(refusal, FileFault);
}
