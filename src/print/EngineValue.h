#pragma once
// The expression engine as the printout's curve sampler.

#include <QString>

#include <optional>

// Funksjonsverdi at x; nothing when Feilnr reports a failure.
std::optional<double> EngineValue(const QString& expression, double x, bool radians);
