// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TypedExpression.h"

#include "graph/PupilNotationText.h"
#include "widgets/MessageBox.h"

#include <QLineEdit>

QString TakeTypedExpression(QLineEdit& box)
{
    const QString language = PupilNotationToLanguage(box.text());
    // The box is rewritten only when the conversion changed its text, so text already in the
    // language is left exactly as typed, cursor included.
    if (language != box.text())
        box.setText(language);
    return language;
}

void ShowRefusalIn(QWidget* parent, QLineEdit& box, const ExpressionRefusal& refusal)
{
    ShowMessage(parent, refusal.message);
    box.setFocus();
    if (refusal.selection)
        box.setSelection(refusal.selection->start, refusal.selection->length);
}
