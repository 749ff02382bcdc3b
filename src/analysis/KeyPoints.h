// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The special points of the drawn curves: for each curve its zeros, tops, bottoms and inflection
// points over the range it is drawn on, and where it takes a value asked for (f(x) = k), then for
// each pair of curves where they meet within both ranges.

#include "graph/Plan.h"
#include "platform/Colour.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The kind's word is the program's text for it. The words, like "f og g" for a pair, belong to the
// list's data format (the dialog, "Kopier", --analyse) and are the same in every language.
enum class PointKind { Nullpunkt, Toppunkt, Bunnpunkt, Skjaeringspunkt, Vendepunkt, Losning };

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
    bool operator==(const AnalysedCurve&) const = default;
};

// What one search found: the points in the order f, g, h, then the pairs, within one the zeros,
// tops, bottoms, inflection points and solutions of f(x) = k, each by x; and the curves and pairs ("f", "f og g") it gave up, as they needed
// more work than a search may do.
struct FoundKeyPoints {
    std::vector<KeyPoint> points;
    QStringList givenUp;
};

// The work one curve or one pair may take, and the whole search, in steps (WorkBudget): a school
// curve takes a small part of it; an expression tens of thousands of characters long is searched on
// a coarser grid, and given up when even that is too much, as is all that is left once the whole
// search has spent its work.
inline constexpr std::int64_t KeyPointWork = 100'000'000;
inline constexpr std::int64_t SearchWork = 200'000'000;

// Searches every curve and every pair within their work; with a level k, also where each curve
// equals k. A set `cancelled` stops the search at its next evaluation by throwing SearchCancelled.
FoundKeyPoints FindKeyPoints(std::span<const AnalysedCurve> curves, const std::atomic<bool>* cancelled = nullptr,
                             std::optional<double> level = std::nullopt);
