// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GraphDescription.h"

#include "graph/Records.h"
#include "platform/QtText.h"
#include "platform/Translation.h"

QString GraphDescription(const GraphContent& content)
{
    const GraphState& view = content.state;
    // The four limits of the view fill the sentence in order, each written by QLocaleText.
    QString text = Tavik::tr("x fra %1 til %2, y fra %3 til %4.")
                       .arg(QLocaleText(view.Xmin), QLocaleText(view.Xmaks), QLocaleText(view.Ymin),
                            QLocaleText(view.Ymaks));
    bool any = false;
    for (std::size_t k = 0; k < content.functions.size(); ++k) {
        const QString& expression = content.functions[k].FavX;
        // Slots with an empty expression are left out; any notes whether at least one was named,
        // the slot's index giving its name through SlotName.
        if (expression.isEmpty())
            continue;
        text += QStringLiteral(" %1 = %2.").arg(SlotName(static_cast<int>(k)), expression);
        any = true;
    }
    // Only when every slot was empty does the closing sentence say that no functions are drawn.
    if (!any)
        text += QLatin1Char(' ') + Tavik::tr("Ingen funksjoner er tegnet.");
    return text;
}
