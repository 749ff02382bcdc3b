// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as one of the command line's options that carry a number: the export's --size
// (width x height, with a decimal comma or a point) and --dpi, and the --decimals of --analyse.
// No crash, no hang, and what is accepted is a sane value: a size of finite positive numbers that
// passes the picture's checks only within its limits, a resolution within the range a picture
// takes, a count of decimals from 0 to 10.
#include "analysis/AnalyseCommand.h"
#include "export/ExportCommand.h"
#include "export/PictureFile.h"
#include "export/TypedNumbers.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s for '%s'\n", what, text.toStdString().c_str());
    std::abort();
}

void CheckSize(const QString& text)
{
    PictureChoice choice;
    if (!ReadSize(text, choice))
        return;
    const bool inRange = choice.widthCm > 0 && choice.widthCm <= LargestDiagramCm && choice.heightCm > 0 &&
                         choice.heightCm <= LargestDiagramCm;
    if (SizeFault(choice).isEmpty() != inRange)
        Fail("a size let through or refused against its limits", text);
}

void CheckDots(const QString& text)
{
    const int dots = TypedDotsPerInch(text);
    if (dots != 0 && std::abs(dots) > MostDotsPerInch)
        Fail("a resolution beyond the range", text);
}

void CheckDecimals(const QString& text)
{
    const std::optional<int> decimals = DecimalsOf(text);
    if (decimals && (*decimals < 0 || *decimals > 10))
        Fail("a count of decimals beyond 0 to 10", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// The first byte chooses the option, the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0: CheckSize(text); break;
    case 1: CheckDots(text); break;
    default: CheckDecimals(text); break;
    }
    return 0;
}
