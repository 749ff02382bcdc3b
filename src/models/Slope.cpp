// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/Slope.h"

#include "expr/CurveSampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The step shrinks by this factor from row to row; the error of a central difference is a
// series in even powers of the step, so each column removes one power of Shrink².
constexpr double Shrink = 1.4;
constexpr int Rows = 10;
// The table is left when its diagonal drifts this much more than the best error estimate.
constexpr double Drift = 2.0;
// The engine rounds its values to 15 significant digits: each may be off by this much, relatively.
constexpr double ValueRounding = 5e-15;
// How much the extrapolation may magnify the rounding of a difference.
constexpr double Magnification = 4.0;

struct Difference {
    double quotient = 0;
    double rounding = 0;  // how far the values' rounding may have moved it
};

std::optional<Difference> CentralDifference(const CurveSampler& curve, double a, double h)
{
    const auto right = curve.At(a + h);
    const auto left = curve.At(a - h);
    if (!right || !left)
        return std::nullopt;
    const double rounding = ValueRounding * std::max(std::fabs(*right), std::fabs(*left)) / h;
    return Difference{(*right - *left) / (2 * h), rounding};
}

}  // namespace

std::optional<SlopeEstimate> CentralSlope(const CurveSampler& curve, double a, double h)
{
    std::array<std::array<double, Rows>, Rows> table{};  // table[column][row]
    SlopeEstimate best{0, std::numeric_limits<double>::infinity()};
    for (int row = 0; row < Rows; ++row, h /= Shrink) {
        const auto difference = CentralDifference(curve, a, h);
        if (!difference)
            return std::nullopt;
        table[0][row] = difference->quotient;
        double factor = Shrink * Shrink;
        for (int col = 1; col <= row; ++col, factor *= Shrink * Shrink) {
            table[col][row] = (table[col - 1][row] * factor - table[col - 1][row - 1]) / (factor - 1);
            // Values that stop changing at a short step tell nothing: the rounding counts as error.
            const double error = std::max(std::fabs(table[col][row] - table[col - 1][row]),
                                          std::fabs(table[col][row] - table[col - 1][row - 1]))
                + Magnification * difference->rounding;
            if (error <= best.error)
                best = {table[col][row], error};
        }
        if (row > 0 && std::fabs(table[row][row] - table[row - 1][row - 1]) >= Drift * best.error)
            break;
    }
    if (!std::isfinite(best.error))
        return std::nullopt;
    return best;
}

SlopeEstimate OneSidedSlope(std::span<const double> beside, double atA, int side, double h)
{
    // The error of a one-sided difference is a series in every power of the step; halving the
    // step, each extrapolation removes the next power of 2.
    std::vector<double> column;
    double largest = std::fabs(atA);
    for (std::size_t k = 0; k < beside.size(); ++k) {
        column.push_back((beside[k] - atA) / (side * std::ldexp(h, -static_cast<int>(k))));
        largest = std::max(largest, std::fabs(beside[k]));
    }
    // A difference over the shortest step may be off by two values' rounding, magnified.
    const double shortest = std::ldexp(h, 1 - static_cast<int>(beside.size()));
    const double rounding = Magnification * 2 * ValueRounding * largest / shortest;
    double change = 0;
    for (std::size_t level = 1; level < column.size(); ++level) {
        const double factor = std::ldexp(1.0, static_cast<int>(level));
        for (std::size_t k = column.size() - 1; k >= level; --k)
            column[k] = (column[k] * factor - column[k - 1]) / (factor - 1);
        change = std::fabs(column.back() - column[column.size() - 2]);
    }
    return {column.back(), change + rounding};
}
