// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointsText.h"

#include "platform/Conversions.h"
#include "platform/Translation.h"

QString RoundedText(double value, int decimals)
{
    return QString::fromStdString(DecimalText(value, decimals));
}

QString PointXText(const KeyPoint& point, int decimals)
{
    // A point with no end is a single x. Otherwise it is an interval, and both of its ends are
    // rounded.
    if (!point.til)
        return RoundedText(point.x, decimals);
    return QStringLiteral("[%1 , %2]").arg(RoundedText(point.x, decimals), RoundedText(*point.til, decimals));
}

QString CoordinatesText(const KeyPoint& point, int decimals)
{
    // An interval is shown without y. Every other point is expected to carry a y, since it is
    // dereferenced here.
    if (point.til)
        return PointXText(point, decimals);
    return QStringLiteral("(%1 , %2)").arg(RoundedText(point.x, decimals), RoundedText(*point.y, decimals));
}

namespace {

// The kinds' Bokmål words, marked for translation.
const char* const KindWords[] = {
    QT_TRANSLATE_NOOP("Tavik", "nullpunkt"), QT_TRANSLATE_NOOP("Tavik", "toppunkt"),
    QT_TRANSLATE_NOOP("Tavik", "bunnpunkt"), QT_TRANSLATE_NOOP("Tavik", "skjæringspunkt"),
    QT_TRANSLATE_NOOP("Tavik", "vendepunkt"), QT_TRANSLATE_NOOP("Tavik", "løsning"),
};

QString KindIn(PointWords words, PointKind kind)
{
    // The stable word is matched against the Bokmål list to find the word to translate. A kind
    // missing from the list keeps its stable word.
    const QString stable = KindText(kind);
    if (words == PointWords::Stable)
        return stable;
    for (const char* word : KindWords)
        if (stable == QString::fromUtf8(word))
            return Tavik::tr(word);
    return stable;
}

// "f og g" for a pair, with the interface's "og".
QString FunctionIn(PointWords words, const QString& function)
{
    const QString pairJoin = QStringLiteral(" og ");
    if (words == PointWords::Stable || !function.contains(pairJoin))
        return function;
    // The name is split at the first " og ". For "f og g", at is 1, left gives "f", and mid(1 + 4)
    // gives "g".
    const qsizetype at = function.indexOf(pairJoin);
    return Tavik::tr("%1 og %2").arg(function.left(at), function.mid(at + pairJoin.size()));
}

}  // namespace

QString KeyPointsText(std::span<const KeyPoint> points, int decimals, PointWords words)
{
    QString text;
    for (const KeyPoint& point : points) {
        // A missing y leaves the last field empty, so the line still has four tab-separated
        // fields.
        const QString y = point.y ? RoundedText(*point.y, decimals) : QString();
        text += FunctionIn(words, point.function) + u'\t' + KindIn(words, point.kind) + u'\t' +
                PointXText(point, decimals) + u'\t' + y + u'\n';
    }
    return text;
}

QString GivenUpText(const QString& name)
{
    return Tavik::tr("Ga opp de spesielle punktene til %1: uttrykket krever for mye regning.").arg(name);
}
