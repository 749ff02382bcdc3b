// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ExpressionMessage.h"

#include "expr/Funksjonsverdi.h"
#include "platform/QtText.h"
#include "platform/Translation.h"

QString RefusalAt(const QString& expression, double x, bool radians, const QString& slotName)
{
    const std::int16_t feilnr = Funksjonsverdi(expression.toStdString(), x, radians ? 1 : 0).Feilnr;
    return feilnr == 0 ? QString() : ExpressionErrorMessage(feilnr, slotName);
}

QString ExpressionErrorMessage(std::int16_t feilnr, const QString& slotName)
{
    const auto index = static_cast<std::size_t>(feilnr);
    const QString text = index < Feiltekster.size() ? Tavik::tr(Feiltekster[index].c_str()) : QString();
    return Tavik::tr("Feilnr = ") + QIntegerText(feilnr) + QStringLiteral("\n") + text + slotName
        + QStringLiteral(".");
}
