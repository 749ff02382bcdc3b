// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/AxisScale.h"

#include "platform/Conversions.h"

#include <cmath>
#include <string>

namespace {

// Applied in sequence: each rounded value falls below the next range's lower bound, or, for 5,
// back into its own range. So every mantissa is rounded only once. Example: 2.25 becomes 2.5, and
// 2.5 lies below 3. Values outside [1, 10) come back unchanged.
double RoundMantissa(double m)
{
    if (m >= 1 && m < 1.8)
        m = 1;
    if (m >= 1.8 && m < 2.25)
        m = 2;
    if (m >= 2.25 && m < 3)
        m = 2.5;
    if (m >= 3 && m < 7.5)
        m = 5;
    if (m >= 7.5 && m < 10)
        m = 10;
    return m;
}

}  // namespace

double ValgtEnhet(double minimum, double maksimum, double divisor)
{
    const double q = (maksimum - minimum) / divisor;
    // A divisor of 0 or an infinite or NaN bound gives 0.
    if (!std::isfinite(q))
        return 0.0;
    // Four significant digits. The first five characters are the mantissa "d.ddd" and the last
    // three the exponent, as in "+00". Example: Xmin −10 and Xmaks 10 over 12 give 1.6667, so
    // "1.667E+00", m = 1.667 and e = 0. The unit is 1.
    const std::string text = FormatNumber(q, "0.000E+00");
    const double m = ToNumberLocale(std::string_view(text).substr(0, 5));
    const int e = ToInteger(std::string_view(text).substr(text.size() - 3));
    return std::pow(10.0, e) * RoundMantissa(m);
}

void VelgXenhet(GraphState& state)
{
    state.Xenh = ValgtEnhet(state.Xmin, state.Xmaks, 12);
}

void VelgYenhet(GraphState& state)
{
    // Example: Ymin −10 and Ymaks 10 over 10 give 2.000E+00, and the unit is 2.
    state.Yenh = ValgtEnhet(state.Ymin, state.Ymaks, 10);
}

double Avrund(double x, int n)
{
    if (!std::isfinite(x) || n < 1)
        return x;
    // Example: n = 3 gives "0.00E+000". Avrund(1234.5, 3) formats as "1.23E+003".
    const std::string pattern = "0." + std::string(static_cast<std::size_t>(n - 1), '0') + "E+000";
    const std::string text = FormatNumber(x, pattern);
    // The n digits and the point, plus one more character for a minus sign. The exponent is the
    // last four characters, so the example gives 1.23 × 10³ = 1230.
    const std::size_t mantissaLength = static_cast<std::size_t>(x >= 0 ? n + 1 : n + 2);
    const double mantissa = ToNumberLocale(std::string_view(text).substr(0, mantissaLength));
    const int exponent = ToInteger(std::string_view(text).substr(text.size() - 4));
    return std::pow(10.0, exponent) * mantissa;
}

QString PunktTilKomma(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}
