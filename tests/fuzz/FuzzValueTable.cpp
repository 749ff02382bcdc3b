// SPDX-License-Identifier: GPL-3.0-or-later
// Any text in the value table's boxes Fra, Til and Steg, one line each: no crash, no hang, and
// either a refusal with its message or at least one and at most LargestTable rows of finite x
// that go in order from Fra towards Til.
#include "analysis/ValueTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool Sane(const std::vector<double>& xs)
{
    if (xs.empty() || xs.size() > static_cast<std::size_t>(LargestTable))
        return false;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        if (!std::isfinite(xs[k]))
            return false;
        if (k > 1 && (xs[k] - xs[k - 1]) * (xs[1] - xs[0]) < 0)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList boxes =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QLatin1Char('\n'));
    const auto xs = TypedTableXs(boxes.value(0), boxes.value(1), boxes.value(2));
    const QString* refusal = std::get_if<QString>(&xs);
    if (refusal ? refusal->isEmpty() : !Sane(std::get<std::vector<double>>(xs))) {
        std::fprintf(stderr, "%s for Fra '%s', Til '%s', Steg '%s'\n",
                     refusal ? "a refusal without a message" : "rows that are empty, too many, not finite or out of order",
                     boxes.value(0).toStdString().c_str(), boxes.value(1).toStdString().c_str(),
                     boxes.value(2).toStdString().c_str());
        std::abort();
    }
    return 0;
}
