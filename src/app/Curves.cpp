#include "app/Curves.h"

#include "app/Hovedvindu.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "expr/CompiledExpression.h"
#include "expr/Funksjonsverdi.h"
#include "platform/QtText.h"
#include "platform/Surface.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

// A range end as typed; the given end of the axis when the text is no number.
double RangeEnd(const QLineEdit& field, double axisEnd)
{
    return IsLocaleNumber(field.text()) ? ToNumberLocale(field.text()) : axisEnd;
}

// Positions reach the surface in single precision.
double Single(double value)
{
    return static_cast<float>(value);
}

}  // namespace

void DrawSamples(Surface& surface, const CurveWindow& window, const CurvePlan& plan, const SampleFunction& sample)
{
    const double a = plan.fra;
    const double b = plan.til;
    if (a == b)
        return;  // a range of zero width has no curve
    const double h = window.Ymaks - window.Ymin;
    const auto inBand = [&](double y) { return window.Ymin - h / 2 < y && y < window.Ymaks + h / 2; };
    const double step = (b - a) / plan.antall;
    // Bounds every loop, so that a step lost in the rounding of x cannot run for ever.
    const double passLimit = std::ceil(plan.antall) + 2;

    double x = a;
    std::optional<double> y;
    bool started = false;
    for (double pass = 0; pass < passLimit; ++pass) {
        surface.CurrentX = Single(x);
        y = sample(x);
        if (y && inBand(*y)) {
            surface.CurrentY = Single(-*y);
            started = true;
            break;
        }
        x += step;
        if (!(x < b))
            break;
    }

    surface.DrawWidth = plan.drawWidth;
    // Without a start point the pen has no place on this curve, so nothing is joined to it.
    bool previousFailed = !started;
    double previous = started ? *y : 0.0;
    const auto beforeEnd = [&](double xs) { return step > 0 ? xs <= b : xs >= b; };
    // A pole between two samples (as with tan x) can leave a jump below the window's height; the
    // value halfway then lies outside the two values, and the two are not joined.
    const auto poleBetween = [&](double x0, double y0, double x1, double y1) {
        if (std::fabs(y1 - y0) < h / 4)
            return false;
        const std::optional<double> middle = sample((x0 + x1) / 2);
        return middle && (*middle < std::min(y0, y1) || *middle > std::max(y0, y1));
    };
    double pass = 0;
    for (double xs = x + step; beforeEnd(xs) && pass < passLimit; xs += step, ++pass) {
        const std::optional<double> value = sample(xs);
        if (value && inBand(*value) && !previousFailed && std::fabs(*value - previous) < h
            && !poleBetween(xs - step, previous, xs, *value)) {
            surface.LineTo(Single(xs), Single(-*value), plan.colour);
        } else {
            surface.CurrentX = Single(xs);
            if (value)
                surface.CurrentY = Single(-*value);
        }
        previousFailed = !value;
        previous = value.value_or(previous);
    }

    const std::optional<double> last = sample(b);
    if (last && inBand(*last) && !previousFailed)
        surface.LineTo(Single(b), Single(-*last), plan.colour);
}

void DrawCurve(Surface& surface, const CurveWindow& window, const CurvePlan& plan)
{
    const CompiledExpression expression(plan.uttrykk, static_cast<std::int16_t>(plan.radianer ? 1 : 0));
    DrawSamples(surface, window, plan, [&expression](double x) -> std::optional<double> {
        const double y = expression.Evaluate(x);
        if (Feilnr != 0)
            return std::nullopt;
        return y;
    });
}

double BrukbartAntall(const QString& text)
{
    if (!IsLocaleNumber(text) || ToNumberLocale(text) < 2)
        return StandardAntPlott;
    return std::min(ToNumberLocale(text), static_cast<double>(StoersteAntPlott));
}

double AntallIntervaller(QLineEdit& antPlott)
{
    const double count = BrukbartAntall(antPlott.text());
    if (!IsLocaleNumber(antPlott.text()) || ToNumberLocale(antPlott.text()) != count)
        antPlott.setText(QString::number(count));
    return count;
}

std::optional<CurvePlan> ReadCurvePlan(Hovedvindu& main, int k)
{
    FInput& dialog = main.fInput();
    if (dialog.FavX[k]->text().isEmpty())
        return std::nullopt;
    CurvePlan plan;
    plan.uttrykk = dialog.FavX[k]->text().toStdString();
    plan.fra = std::max(RangeEnd(*dialog.FXfra[k], main.Xmin), main.Xmin);
    plan.til = std::min(RangeEnd(*dialog.FXtil[k], main.Xmaks), main.Xmaks);
    plan.antall = AntallIntervaller(*dialog.AntPlott[k]);
    plan.radianer = dialog.Radianer[k]->isChecked();
    plan.drawWidth = dialog.Strek[k]->DrawWidth();
    plan.colour = dialog.Strek[k]->FillColor();
    return plan;
}

void TegnFunksjon(Hovedvindu& main)
{
    Surface& surface = main.surface();
    const CurveWindow window{main.Xmin, main.Xmaks, main.Ymin, main.Ymaks};
    for (int k = 0; k < 3; ++k) {
        if (const std::optional<CurvePlan> plan = ReadCurvePlan(main, k))
            DrawCurve(surface, window, *plan);
    }
    surface.DrawWidth = 1;
}
