// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the point dialog's rows, one point a line with x and y between tabs, fitted by the
// model the first byte chooses: no crash, no hang, and a fit has finite coefficients and an R² of
// at most 1.
#include "models/DrawnPoints.h"
#include "models/Fits.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool Sane(const Fit& fit)
{
    return std::isfinite(fit.a) && std::isfinite(fit.b) && std::isfinite(fit.c) && std::isfinite(fit.rSquared) &&
           fit.rSquared <= 1 + 1e-9;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto model = static_cast<Model>(data[0] % 4);
    const QStringList rows =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)).split(QLatin1Char('\n'));
    std::vector<DataPoint> points;
    for (qsizetype i = 0; i < rows.size() && i < 10; ++i) {
        const QStringList xy = rows[i].split(QLatin1Char('\t'));
        if (const std::optional<DataPoint> point = DrawnPoint(xy.value(0), xy.value(1)))
            points.push_back(*point);
    }
    const FitResult result = FitModel(model, points);
    if (result.fit && !Sane(*result.fit)) {
        std::fprintf(stderr, "a fit of model %d that is not finite or has R² above 1, through:\n", static_cast<int>(model));
        for (const DataPoint& p : points)
            std::fprintf(stderr, "  %.17g %.17g\n", p.x, p.y);
        std::abort();
    }
    return 0;
}
