// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ValueTable.h"

#include "analysis/KeyPointsText.h"
#include "analysis/WorkBudget.h"
#include "expr/CurveSampler.h"
#include "graph/AxisScale.h"
#include "platform/QtText.h"
#include "platform/Translation.h"

#include <cmath>

namespace {

// Values in the table are written to ten decimals, so that the rounding of the last bits of a value
// never shows as a long tail of digits.
constexpr int TableDecimals = 10;

// A missing value gives an empty cell; any other value is rounded to TableDecimals.
QString Cell(const std::optional<double>& value)
{
    return value ? RoundedText(*value, TableDecimals) : QString();
}

// Only the cells are HTML-escaped; before, between and after carry the tags and are added as they
// are.
QString JoinRow(const std::vector<QString>& cells, const QString& before, const QString& between, const QString& after)
{
    QString row = before;
    for (std::size_t i = 0; i < cells.size(); ++i)
        row += (i > 0 ? between : QString()) + cells[i].toHtmlEscaped();
    return row + after;
}

}  // namespace

std::variant<std::vector<double>, QString> TableXs(double fra, double til, double steg)
{
    if (steg == 0)
        return Tavik::tr("Steget kan ikke være 0.");
    // A negative quotient means the step points away from Til. Fra equal to Til gives 0, passes,
    // and makes one row.
    if ((til - fra) / steg < 0)
        return Tavik::tr("Steget må ha samme fortegn som Til − Fra.");
    // The slack keeps rounding from losing the last row: Fra 0, Til 0.3 and Steg 0.1 give
    // 2.9999999999999996, which floors to 3 with the slack, so there are 4 rows.
    const double last = std::floor((til - fra) / steg + 1e-9);
    // The negated test also refuses a NaN or infinite count, not only a count that is too large.
    if (!(last < LargestTable))
        return Tavik::tr("Steget gir mer enn %1 rader.").arg(LargestTable);
    std::vector<double> xs;
    // The slack above lets the last row pass Til by rounding, even beyond the largest double;
    // that row is Til.
    for (int k = 0; k <= static_cast<int>(last); ++k) {
        const double x = fra + k * steg;
        // Multiplying by steg makes the test work in either direction. For example, 3 × 0.1 =
        // 0.30000000000000004 lies past 0.3, so that row becomes exactly 0.3.
        xs.push_back((x - til) * steg > 0 ? til : x);
    }
    return xs;
}

std::variant<std::vector<double>, QString> TypedTableXs(const QString& fra, const QString& til, const QString& steg)
{
    // All three texts go through PunktTilKomma before the locale number check. The first text that
    // is not a number refuses the whole input.
    const QString fraText = PunktTilKomma(fra), tilText = PunktTilKomma(til), stegText = PunktTilKomma(steg);
    if (!IsLocaleNumber(fraText) || !IsLocaleNumber(tilText) || !IsLocaleNumber(stegText))
        return Tavik::tr("Fra, Til og Steg må være tall.");
    return TableXs(ToNumberLocale(fraText), ToNumberLocale(tilText), ToNumberLocale(stegText));
}

std::variant<ValueTable, QString> MakeValueTable(std::span<const AnalysedCurve> curves, std::span<const double> xs)
{
    // The work is estimated before anything is evaluated: rows times EvaluationSteps of the
    // expression's length, summed over the curves. For example, 10001 rows of a 20-character
    // expression cost 10001 × 36 = 360036 steps.
    std::int64_t steps = 0;
    for (const AnalysedCurve& curve : curves)
        steps += static_cast<std::int64_t>(xs.size()) * EvaluationSteps(curve.plan.uttrykk.size());
    if (steps > ValueTableWork)
        return Tavik::tr("Tabellen krever for mye regning med så lange uttrykk. Velg et større steg.");
    ValueTable table;
    table.headings.push_back(QStringLiteral("x"));
    for (double x : xs)
        table.rows.push_back({RoundedText(x, TableDecimals)});
    // One buffer serves every curve. AtAll fills it row by row, and its values are copied into
    // cells before the next curve overwrites it.
    std::vector<std::optional<double>> values(xs.size());
    for (const AnalysedCurve& curve : curves) {
        table.headings.push_back(curve.name + QStringLiteral("(x)"));
        curve.plan.sampler->AtAll(xs, values);
        for (std::size_t row = 0; row < xs.size(); ++row)
            table.rows[row].push_back(Cell(values[row]));
    }
    return table;
}

QString TableText(const ValueTable& table)
{
    QString text = QStringList(table.headings.begin(), table.headings.end()).join(u'\t') + u'\n';
    for (const auto& row : table.rows)
        text += QStringList(row.begin(), row.end()).join(u'\t') + u'\n';
    return text;
}

QString TableHtml(const ValueTable& table)
{
    QString html = QStringLiteral("<table border=\"1\">");
    html += JoinRow(table.headings, QStringLiteral("<tr><th>"), QStringLiteral("</th><th>"), QStringLiteral("</th></tr>"));
    for (const auto& row : table.rows)
        html += JoinRow(row, QStringLiteral("<tr><td>"), QStringLiteral("</td><td>"), QStringLiteral("</td></tr>"));
    return html + QStringLiteral("</table>");
}
