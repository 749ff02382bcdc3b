// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MinusAsSign.h"

#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace {

const QChar Minus = QLatin1Char('-');
const QChar NegativeSign = QChar(0x00F7);  // ÷

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

// Position of the last character before `end` that is not a blank; -1 when there is none.
qsizetype LastNonBlankBefore(const QString& text, qsizetype end)
{
    qsizetype i = end - 1;
    while (i >= 0 && IsBlank(text[i]))
        --i;
    return i;
}

bool IsNumberCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.');
}

// True where the language can only read a sign: at the start, after an opening bracket or an
// operator that needs an operand, and in the exponent of a number ('2E÷3').
bool OnlyASignCanStandAt(const QString& text, qsizetype position)
{
    const qsizetype before = LastNonBlankBefore(text, position);
    if (before < 0)
        return true;
    const QChar c = text[before];
    if (c == QLatin1Char('(') || c == QLatin1Char('^') || c == QLatin1Char('*') || c == QLatin1Char('/'))
        return true;
    if (c.toUpper() != QLatin1Char('E'))
        return false;
    const qsizetype mantissa = LastNonBlankBefore(text, before);
    return mantissa >= 0 && IsNumberCharacter(text[mantissa]);
}

}  // namespace

QString MinusAsSign(const QString& before, const QString& after)
{
    // What the edit inserted lies between what the two texts share at their start and at their end.
    qsizetype start = 0;
    const qsizetype shortest = std::min(before.size(), after.size());
    while (start < shortest && before[start] == after[start])
        ++start;
    qsizetype sharedEnd = 0;
    while (sharedEnd < shortest - start && before[before.size() - 1 - sharedEnd] == after[after.size() - 1 - sharedEnd])
        ++sharedEnd;
    QString result = after;
    for (qsizetype i = start; i < after.size() - sharedEnd; ++i)
        if (result[i] == Minus && OnlyASignCanStandAt(result, i))
            result[i] = NegativeSign;
    return result;
}

void EnterMinusAsSign(QLineEdit& box)
{
    // The text before each edit; setText by the program passes through here as well, unchanged.
    auto previous = std::make_shared<QString>(box.text());
    QObject::connect(&box, &QLineEdit::textChanged, &box, [previous](const QString& text) { *previous = text; });
    // textEdited comes before textChanged, so `previous` still holds the text before the edit.
    QObject::connect(&box, &QLineEdit::textEdited, &box, [&box, previous](const QString& text) {
        const QString entered = MinusAsSign(*previous, text);
        if (entered == text)
            return;
        const int cursor = box.cursorPosition();
        box.setText(entered);
        box.setCursorPosition(cursor);
    });
}
