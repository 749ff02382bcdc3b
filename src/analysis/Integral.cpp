// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Integral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>
#include <vector>

namespace {

// Ten significant digits asked for, and a little better, so the rounded value holds.
constexpr double Relative = 1e-11;
constexpr int MostPieces = 2000;
constexpr int TanhSinhLevels = 12;

// A point where the curve has no value, nor on either side of it, ends the integration.
struct NoValueAt {
    double x;
};

std::optional<double> FiniteValue(const Integrand& f, double x)
{
    const std::optional<double> y = f(x);
    return y && std::isfinite(*y) ? y : std::nullopt;
}

// The value at x of a piece `width` wide. Where one point alone has no value, as sin(x)/x at 0,
// the curve is taken there as it comes from both sides when the two sides agree.
double ValueAt(const Integrand& f, double x, double width)
{
    if (const auto y = FiniteValue(f, x))
        return *y;
    const double w = std::max(1e-7 * width, 4 * std::numeric_limits<double>::epsilon() * std::fabs(x));
    const auto left = FiniteValue(f, x - w);
    const auto right = FiniteValue(f, x + w);
    // Values apart on the two sides tell a jump or a pole at x, not a hole.
    if (!left || !right || std::fabs(*left - *right) > 1e-3 * (std::fabs(*left) + std::fabs(*right)) + 1e-12)
        throw NoValueAt{x};
    return (*left + *right) / 2;
}

// The curve's values grow without bound as x is approached from one side: a pole, not a gap.
bool PoleAt(const Integrand& f, double x, double length)
{
    for (const double side : {-1.0, 1.0}) {
        std::optional<double> far = FiniteValue(f, x + side * 0.1 * length);
        std::optional<double> near = far;
        for (double d = 0.01 * length; near && d >= 1e-9 * length; d /= 10)
            near = FiniteValue(f, x + side * d);
        if (far && near && std::fabs(*near) > 1e4 * std::max(std::fabs(*far), 1e-300))
            return true;
        if (far && !near) {
            // Values up to a point so close that they overflow there.
            const auto last = FiniteValue(f, x + side * 1e-6 * length);
            if (last && std::fabs(*last) > 1e4 * std::max(std::fabs(*far), 1e-300))
                return true;
        }
    }
    return false;
}

// The 15-point Kronrod rule and the 7-point Gauss rule inside it, on [-1, 1].
constexpr std::array<double, 8> KronrodNodes{0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                              0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                              0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                              0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> KronrodWeights{0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                                0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                                0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                                0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// The Gauss weights of the nodes 1, 3, 5 and 7 (the centre) above.
constexpr std::array<double, 4> GaussWeights{0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                              0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Piece {
    double a;
    double b;
    double value;
    double error;
    bool operator<(const Piece& other) const { return error < other.error; }
};

Piece Kronrod(const Integrand& f, double a, double b)
{
    const double centre = a + (b - a) / 2;
    const double half = (b - a) / 2;
    const double width = b - a;
    const double middle = ValueAt(f, centre, width);
    double kronrod = KronrodWeights[7] * middle;
    double gauss = GaussWeights[3] * middle;
    for (std::size_t i = 0; i < 7; ++i) {
        const double sum = ValueAt(f, centre - half * KronrodNodes[i], width)
                           + ValueAt(f, centre + half * KronrodNodes[i], width);
        kronrod += KronrodWeights[i] * sum;
        if (i % 2 == 1)
            gauss += GaussWeights[i / 2] * sum;
    }
    return {a, b, kronrod * half, std::fabs((kronrod - gauss) * half)};
}

bool Settled(double value, double error, double scale)
{
    return error <= std::max(Relative * std::fabs(value), 1e-14 * scale);
}

// Adaptive Gauss–Kronrod: the piece with the largest error is halved until the errors add up to
// little enough. Nothing when they do not; `worst` then holds where the largest error stayed.
std::optional<IntegralResult> Adaptive(const Integrand& f, double a, double b, double& worst)
{
    std::priority_queue<Piece> pieces;
    pieces.push(Kronrod(f, a, b));
    double value = pieces.top().value;
    double error = pieces.top().error;
    double scale = std::fabs(value);
    for (int count = 1; count < MostPieces; ++count) {
        if (Settled(value, error, scale))
            return IntegralResult{value, error};
        const Piece piece = pieces.top();
        const double middle = piece.a + (piece.b - piece.a) / 2;
        if (!(piece.a < middle && middle < piece.b))
            break;
        pieces.pop();
        const Piece left = Kronrod(f, piece.a, middle);
        const Piece right = Kronrod(f, middle, piece.b);
        value += left.value + right.value - piece.value;
        error += left.error + right.error - piece.error;
        scale = std::max(scale, std::fabs(left.value) + std::fabs(right.value));
        pieces.push(left);
        pieces.push(right);
    }
    worst = (pieces.top().a + pieces.top().b) / 2;
    return std::nullopt;
}

// The tanh–sinh rule with ever finer steps, until two steps agree. Its points crowd towards the
// ends, where each is placed by its distance from the end, so an end at which the curve has no
// value is never evaluated.
std::optional<IntegralResult> TanhSinh(const Integrand& f, double a, double b)
{
    const double half = (b - a) / 2;
    const auto term = [&f, a, b, half](double t) {
        const double u = std::numbers::pi / 2 * std::sinh(t);
        const double fromEnd = half / (std::exp(u) * std::cosh(u));  // half · (1 − tanh u)
        const double weight = half * std::numbers::pi / 2 * std::cosh(t) / (std::cosh(u) * std::cosh(u));
        // Points that would fall on an end, where the curve may have no value, add nothing.
        if (weight == 0 || a + fromEnd == a || b - fromEnd == b)
            return 0.0;
        return weight * (ValueAt(f, a + fromEnd, fromEnd) + ValueAt(f, b - fromEnd, fromEnd));
    };
    constexpr double Reach = 3.2;  // far enough that the weights fall below any double's use
    double h = 0.5;
    double sum = half * std::numbers::pi / 2 * ValueAt(f, a + half, b - a);
    for (double t = h; t <= Reach; t += h)
        sum += term(t);
    double previous = sum * h;
    for (int level = 1; level < TanhSinhLevels; ++level) {
        h /= 2;
        for (double t = h; t <= Reach; t += 2 * h)
            sum += term(t);
        const double value = sum * h;
        const double error = std::fabs(value - previous);
        if (level >= 3 && Settled(value, error, std::fabs(value)))
            return IntegralResult{value, error};
        previous = value;
    }
    return std::nullopt;
}

}  // namespace

IntegralResult Integrate(const Integrand& f, double a, double b)
{
    if (a == b)
        return {};
    if (b < a) {
        IntegralResult result = Integrate(f, b, a);
        result.value = -result.value;
        return result;
    }
    double worst = a;
    try {
        if (const auto result = Adaptive(f, a, b, worst))
            return *result;
    } catch (const NoValueAt& gap) {
        const bool pole = PoleAt(f, gap.x, b - a);
        return {0, 0, pole ? IntegralRefusal::Pole : IntegralRefusal::NoValue, gap.x};
    }
    // Where the pieces do not settle, the trouble may lie at an end, which tanh–sinh takes; inside,
    // it is a pole, whatever that rule makes of it.
    try {
        if (const auto result = TanhSinh(f, a, b))
            return *result;
    } catch (const NoValueAt&) {
    }
    return {0, 0, IntegralRefusal::Pole, worst};
}
