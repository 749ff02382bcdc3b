// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The special points of the drawn curves: for each curve its zeros, tops and bottoms over the range
// it is drawn on, then for each pair of curves where they meet within both ranges.

#include "graph/Plan.h"
#include "platform/Colour.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// The kind's word is the program's text for it. The words, like "f og g" for a pair, belong to the
// list's data format (the dialog, "Kopier", --analyse) and are the same in every language.
enum class PointKind { Nullpunkt, Toppunkt, Bunnpunkt, Skjaeringspunkt };

QString KindText(PointKind kind);

struct KeyPoint {
    QString function;  // "f", or "f og g" for a pair
    PointKind kind;
    double x;
    std::optional<double> til;  // where a zero (or a meeting) on a whole interval ends; x is its start
    std::optional<double> y;    // nothing for two curves equal on an interval
    Colour colour;
};

// A drawn curve: its slot's name ("f", "g", "h") and the plan it is drawn by.
struct AnalysedCurve {
    QString name;
    CurvePlan plan;
};

// In the order f, g, h, then the pairs; within one, the zeros, tops and bottoms, each by x.
std::vector<KeyPoint> FindKeyPoints(std::span<const AnalysedCurve> curves);
