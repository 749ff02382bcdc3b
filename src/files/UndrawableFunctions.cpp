// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UndrawableFunctions.h"

#include "graph/DrawingRefusal.h"

QStringList UndrawableFunctions(const GraphContent& content)
{
    QStringList messages;
    // The index k also gives the slot's name through SlotName.
    for (std::size_t k = 0; k < content.functions.size(); ++k) {
        const FunctionSlot& slot = content.functions[k];
        const DrawnRange range = DrawnRangeOf(slot, content.state);
        // Empty slots are skipped. So are ranges where fra is greater than til or either end is
        // NaN, since !(a <= b) is true for NaN too.
        if (slot.FavX.isEmpty() || !(range.fra <= range.til))
            continue;
        // DrawingRefusal gives a message only when the slot has no value anywhere on its range.
        if (const ExpressionRefusal refusal = DrawingRefusal(slot, range, SlotName(static_cast<int>(k)));
            !refusal.message.isEmpty())
            messages << refusal.message;
    }
    return messages;
}
