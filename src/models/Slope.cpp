#include "models/Slope.h"

#include "expr/CurveSampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The step shrinks by this factor from row to row; the error of a central difference is a
// series in even powers of the step, so each column removes one power of Shrink².
constexpr double Shrink = 1.4;
constexpr int Rows = 10;
// The table is left when its diagonal drifts this much more than the best error estimate.
constexpr double Drift = 2.0;

std::optional<double> CentralDifference(const CurveSampler& curve, double a, double h)
{
    const auto right = curve.At(a + h);
    const auto left = curve.At(a - h);
    if (!right || !left)
        return std::nullopt;
    return (*right - *left) / (2 * h);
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
        table[0][row] = *difference;
        double factor = Shrink * Shrink;
        for (int col = 1; col <= row; ++col, factor *= Shrink * Shrink) {
            table[col][row] = (table[col - 1][row] * factor - table[col - 1][row - 1]) / (factor - 1);
            const double error = std::max(std::fabs(table[col][row] - table[col - 1][row]),
                                          std::fabs(table[col][row] - table[col - 1][row - 1]));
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

std::optional<double> OneSidedSlope(const CurveSampler& curve, double a, int side, double h, int levels)
{
    const auto atA = curve.At(a);
    if (!atA)
        return std::nullopt;
    // The error of a one-sided difference is a series in every power of the step; halving the
    // step, each extrapolation removes the next power of 2.
    std::array<double, 16> column{};
    const int count = std::min(levels + 1, static_cast<int>(column.size()));
    for (int k = 0; k < count; ++k, h /= 2) {
        const auto beside = curve.At(a + side * h);
        if (!beside)
            return std::nullopt;
        column[k] = (*beside - *atA) / (side * h);
    }
    for (int level = 1; level < count; ++level) {
        const double factor = std::ldexp(1.0, level);
        for (int k = count - 1; k >= level; --k)
            column[k] = (column[k] * factor - column[k - 1]) / (factor - 1);
    }
    return column[count - 1];
}
