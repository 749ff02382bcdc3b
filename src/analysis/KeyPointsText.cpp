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
    if (!point.til)
        return RoundedText(point.x, decimals);
    return QStringLiteral("[%1 , %2]").arg(RoundedText(point.x, decimals), RoundedText(*point.til, decimals));
}

QString CoordinatesText(const KeyPoint& point, int decimals)
{
    if (point.til)
        return PointXText(point, decimals);
    return QStringLiteral("(%1 , %2)").arg(RoundedText(point.x, decimals), RoundedText(*point.y, decimals));
}

QString KeyPointsText(std::span<const KeyPoint> points, int decimals)
{
    QString text;
    for (const KeyPoint& point : points) {
        const QString y = point.y ? RoundedText(*point.y, decimals) : QString();
        text += point.function + u'\t' + KindText(point.kind) + u'\t' + PointXText(point, decimals) + u'\t' + y + u'\n';
    }
    return text;
}

QString GivenUpText(const QString& name)
{
    return Tavik::tr("Ga opp de spesielle punktene til %1: uttrykket krever for mye regning.").arg(name);
}
