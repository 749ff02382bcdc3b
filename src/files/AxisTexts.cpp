/*
 * Turns the six axis texts of a graph file record into numbers and checks them, raising
 * GraphFileFault with a message that names the field. All six texts are read before any check, so
 * an unreadable text is reported before a bad range or unit.
 */
#include "files/AxisTexts.h"

#include "app/Diverse.h"
#include "files/GraphFileFormat.h"
#include "platform/QtText.h"

#include <cmath>

namespace {

double NumberOf(const QString& text, const QString& name)
{
    const QString normalised = PunktTilKomma(text);
    if (!IsLocaleNumber(normalised) || !std::isfinite(ToNumberLocale(normalised)))
        throw GraphFileFault{QStringLiteral("%1 er ikke et tall: «%2».").arg(name, text)};
    return ToNumberLocale(normalised);
}

void CheckRange(double minimum, double maksimum, const QString& minName, const QString& maxName)
{
    // The negated comparison also rejects NaN, and a span that overflows, as from -1e308 to 1e308,
    // is refused as well.
    if (!(maksimum > minimum) || !std::isfinite(maksimum - minimum))
        throw GraphFileFault{QStringLiteral("%1 må være mindre enn %2.").arg(minName, maxName)};
}

void CheckUnit(double unit, const QString& name)
{
    if (!(unit > 0))
        throw GraphFileFault{QStringLiteral("%1 må være større enn null.").arg(name)};
}

}  // namespace

AxisNumbers AxisNumbersOf(const AxisRecord& axis)
{
    using namespace AxisFieldNames;
    const AxisNumbers n{NumberOf(axis.MiniX, MiniX),   NumberOf(axis.MaksiX, MaksiX),
                        NumberOf(axis.MiniY, MiniY),   NumberOf(axis.MaksiY, MaksiY),
                        NumberOf(axis.EnhetX, EnhetX), NumberOf(axis.EnhetY, EnhetY)};
    CheckRange(n.Xmin, n.Xmaks, MiniX, MaksiX);
    CheckRange(n.Ymin, n.Ymaks, MiniY, MaksiY);
    CheckUnit(n.Xenh, EnhetX);
    CheckUnit(n.Yenh, EnhetY);
    return n;
}
