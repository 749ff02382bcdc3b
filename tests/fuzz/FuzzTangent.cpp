// SPDX-License-Identifier: GPL-3.0-or-later
// Any text in the tangent's x box (the first line), at a curve typed as any expression (the
// rest): no crash, no hang, and a tangent found is a line of finite numbers.
#include "expr/CurveSampler.h"
#include "models/Tangent.h"
#include "platform/QtText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype end = input.indexOf(QLatin1Char('\n'));
    const QString at = input.left(end);
    const QString expression = end < 0 ? QStringLiteral("x^2") : input.mid(end + 1);
    if (!IsLocaleNumber(at))
        return 0;
    const double a = ToNumberLocale(at);
    for (bool radianer : {true, false}) {
        const TangentResult result = TangentAt(CurveSampler(expression.toStdString(), radianer), a);
        if (result.line && !(std::isfinite(result.line->slope) && std::isfinite(result.line->intercept))) {
            std::fprintf(stderr, "a tangent that is not finite at '%s' to '%s'\n", at.toStdString().c_str(),
                         expression.toStdString().c_str());
            std::abort();
        }
    }
    return 0;
}
