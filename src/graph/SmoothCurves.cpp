// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/SmoothCurves.h"

#include "platform/Settings.h"

#include <optional>

namespace {

const QString SmoothKey = QStringLiteral("tegning/glatte_kurver");

// Read once: every redraw asks.
std::optional<bool>& Chosen()
{
    // The cache stays empty until the first read or keep. After that only the cache answers.
    static std::optional<bool> chosen;
    return chosen;
}

}  // namespace

bool SmoothCurves()
{
    if (!Chosen())
        Chosen() = Setting(SmoothKey).toString() == QStringLiteral("true");
    return *Chosen();
}

void KeepSmoothCurves(bool on)
{
    // The cache is set before storing, so the next redraw sees the choice at once.
    Chosen() = on;
    KeepSettings({{SmoothKey, on ? QStringLiteral("true") : QStringLiteral("false")}});
}
