// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/Fits.h"

#include "models/Residue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

// The straight line v = slope·u + intercept through (u, v) pairs, with its R².
struct Line {
    double slope = 0;
    double intercept = 0;
    double rSquared = 0;
};

// An empty span would give 0/0; FitModel reaches the fits only after RefusalFor has made sure
// there are at least two points.
double Mean(std::span<const double> values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

// 1 − (residual sum of squares) / (total sum of squares); 1 when every v is the same, as the
// model then passes through every point.
double RSquared(std::span<const double> u, std::span<const double> v, const std::function<double(double)>& model)
{
    const double mean = Mean(v);
    double residual = 0;
    double total = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        residual += std::pow(v[i] - model(u[i]), 2);
        total += std::pow(v[i] - mean, 2);
    }
    // Example: v = {1, 2, 3} with the model through every point gives residual 0, total 2, so R² =
    // 1.
    return total == 0 ? 1.0 : std::max(0.0, 1.0 - residual / total);  // below 0 only by rounding
}

// Ordinary least squares on sums about the means, which keep their digits when u lies far from 0.
Line FitLine(std::span<const double> u, std::span<const double> v)
{
    const double uMean = Mean(u);
    const double vMean = Mean(v);
    double suu = 0;
    double suv = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        suu += (u[i] - uMean) * (u[i] - uMean);
        suv += (u[i] - uMean) * (v[i] - vMean);
    }
    Line line;
    // suu is 0 only when every u is equal, which the distinct-x refusal rules out; for potens,
    // distinct positive x keep their logarithms distinct. Example: u = {0, 1, 2}, v = {1, 3, 5}:
    // means 1 and 3, suu = 2, suv = 4, slope 2, intercept 1.
    line.slope = suv / suu;
    line.intercept = vMean - line.slope * uMean;
    line.rSquared = RSquared(u, v, [&line](double t) { return line.slope * t + line.intercept; });
    return line;
}

// Solves the 3×3 system m·s = r by elimination with the largest pivot first; m is regular.
std::array<double, 3> Solve3(std::array<std::array<double, 3>, 3> m, std::array<double, 3> r)
{
    // Partial pivoting: the row with the largest entry in this column is swapped up, with its
    // right-hand side, before the rows below are eliminated.
    for (std::size_t col = 0; col < 3; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < 3; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        std::swap(m[col], m[pivot]);
        std::swap(r[col], r[pivot]);
        for (std::size_t row = col + 1; row < 3; ++row) {
            const double factor = m[row][col] / m[col][col];
            for (std::size_t k = col; k < 3; ++k)
                m[row][k] -= factor * m[col][k];
            r[row] -= factor * r[col];
        }
    }
    std::array<double, 3> s{};
    // Back substitution from the last row up; col-- > 0 visits 2, 1, 0 without the unsigned index
    // wrapping below 0.
    for (std::size_t col = 3; col-- > 0;) {
        double sum = r[col];
        for (std::size_t k = col + 1; k < 3; ++k)
            sum -= m[col][k] * s[k];
        s[col] = sum / m[col][col];
    }
    return s;
}

// The parabola by the normal equations in t = x − mean(x), then written back in x.
Fit FitParabola(std::span<const double> x, std::span<const double> y)
{
    // Centring keeps t⁴ small when x lies far from 0, for instance x near 2000, where x⁴ would
    // swamp the smaller sums' digits.
    const double shift = Mean(x);
    std::array<double, 5> powerSums{};  // Σ t^k
    std::array<double, 3> valueSums{};  // Σ t^k·y
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = x[i] - shift;
        double power = 1;
        // power runs 1, t, t², t³, t⁴; only the first three go into the sums with y.
        for (std::size_t k = 0; k < 5; ++k, power *= t) {
            powerSums[k] += power;
            if (k < 3)
                valueSums[k] += power * y[i];
        }
    }
    const auto& s = powerSums;
    // The rows are the normal equations for the coefficients of t², t and 1, in that order.
    const auto [qa, qb, qc] = Solve3({{{s[4], s[3], s[2]}, {s[3], s[2], s[1]}, {s[2], s[1], s[0]}}},
                                     {valueSums[2], valueSums[1], valueSums[0]});
    // a(x − s)² + b(x − s) + c expanded: a·x² + (b − 2as)·x + (as² − bs + c). Example: s = 2, qa =
    // 1, qb = qc = 0 gives x² − 4x + 4.
    Fit fit{Model::Andregrad, qa, qb - 2 * qa * shift, qa * shift * shift - qb * shift + qc, 0};
    fit.rSquared = RSquared(x, y, [&fit](double t) { return ModelValue(fit, t); });
    return fit;
}

// The coefficients of a line or parabola that are rounding residue beside the points' values
// become zero, so that an exact line or parabola is written without them.
void DropResidue(Fit& fit, std::span<const DataPoint> points)
{
    // The scale is the largest |y| and each term's size at the largest |x|, so a coefficient is
    // judged by what it adds where the points lie.
    double scale = 0;
    double largestX = 0;
    for (const DataPoint& p : points) {
        scale = std::max(scale, std::fabs(p.y));
        largestX = std::max(largestX, std::fabs(p.x));
    }
    const bool parabola = fit.model == Model::Andregrad;
    // A line keeps its slope in a and intercept in b, a parabola uses a, b, c; the references pick
    // the right fields for either.
    double& linear = parabola ? fit.b : fit.a;
    double& constant = parabola ? fit.c : fit.b;
    const double quadraticTerm = parabola ? std::fabs(fit.a) * largestX * largestX : 0.0;
    scale = std::max({scale, quadraticTerm, std::fabs(linear) * largestX, std::fabs(constant)});
    if (parabola && IsResidue(quadraticTerm, scale))
        fit.a = 0;
    if (IsResidue(linear * largestX, scale))
        linear = 0;
    if (IsResidue(constant, scale))
        constant = 0;
}

std::optional<FitRefusal> RefusalFor(Model model, std::span<const DataPoint> points)
{
    const std::size_t needed = model == Model::Andregrad ? 3 : 2;
    if (points.size() < needed)
        return FitRefusal::TooFewPoints;
    // The set drops exactly equal x values only; two x that differ in the last digit count as
    // distinct.
    std::set<double> distinctX;
    for (const DataPoint& p : points)
        distinctX.insert(p.x);
    if (distinctX.size() < needed)
        return FitRefusal::TooFewDistinctX;
    const bool logarithmic = model == Model::Eksponentiell || model == Model::Potens;
    // Both logarithmic models take ln y, so every y must be positive; potens also takes ln x.
    if (logarithmic && std::any_of(points.begin(), points.end(), [](const DataPoint& p) { return p.y <= 0; }))
        return FitRefusal::YNotPositive;
    if (model == Model::Potens && std::any_of(points.begin(), points.end(), [](const DataPoint& p) { return p.x <= 0; }))
        return FitRefusal::XNotPositive;
    return std::nullopt;
}

std::vector<double> Mapped(std::span<const DataPoint> points, double (*coordinate)(const DataPoint&))
{
    std::vector<double> values;
    values.reserve(points.size());
    for (const DataPoint& p : points)
        values.push_back(coordinate(p));
    return values;
}

Fit FitAccepted(Model model, std::span<const DataPoint> points)
{
    // Captureless lambdas convert to the plain function pointer Mapped takes.
    const std::vector<double> x = Mapped(points, [](const DataPoint& p) { return p.x; });
    const std::vector<double> y = Mapped(points, [](const DataPoint& p) { return p.y; });
    switch (model) {
    case Model::Lineaer: {
        const Line line = FitLine(x, y);
        return {model, line.slope, line.intercept, 0, line.rSquared};
    }
    case Model::Andregrad:
        return FitParabola(x, y);
    case Model::Eksponentiell: {
        // ln y = ln a + x·ln b, so a = e^intercept and b = e^slope. Example: (0, 2) and (1, 6)
        // give intercept ln 2 and slope ln 3, so a = 2, b = 3.
        const Line line = FitLine(x, Mapped(points, [](const DataPoint& p) { return std::log(p.y); }));
        return {model, std::exp(line.intercept), std::exp(line.slope), 0, line.rSquared};
    }
    case Model::Potens: {
        const Line line = FitLine(Mapped(points, [](const DataPoint& p) { return std::log(p.x); }),
                                  Mapped(points, [](const DataPoint& p) { return std::log(p.y); }));
        // ln y = ln a + b·ln x: the slope is the exponent itself, only a comes back through exp.
        return {model, std::exp(line.intercept), line.slope, 0, line.rSquared};
    }
    }
    return {};
}

}  // namespace

FitResult FitModel(Model model, std::span<const DataPoint> points)
{
    if (const auto refusal = RefusalFor(model, points))
        return {std::nullopt, *refusal};
    Fit fit = FitAccepted(model, points);
    // An exp of a large slope or intercept overflows to infinity, and a degenerate sum can give
    // NaN; either is refused as TooLarge.
    if (!std::isfinite(fit.a) || !std::isfinite(fit.b) || !std::isfinite(fit.c) || !std::isfinite(fit.rSquared))
        return {std::nullopt, FitRefusal::TooLarge};
    if (model == Model::Lineaer || model == Model::Andregrad)
        DropResidue(fit, points);
    return {fit, {}};
}

double ModelValue(const Fit& fit, double x)
{
    switch (fit.model) {
    case Model::Lineaer:
        return fit.a * x + fit.b;
    case Model::Andregrad:
        // Horner's form of a·x² + b·x + c.
        return (fit.a * x + fit.b) * x + fit.c;
    case Model::Eksponentiell:
        return fit.a * std::pow(fit.b, x);
    case Model::Potens:
        return fit.a * std::pow(x, fit.b);
    }
    return 0;
}
