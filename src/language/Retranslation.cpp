// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Retranslation.h"

#include "platform/Translation.h"
#include "widgets/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace {

// Sets the text in the language now in use when the text shown came from Tavik::tr; a menu title's
// mnemonic mark before it stays before it, a mark elsewhere goes (the window gives the new text a
// letter of its own).
template <typename Set>
void Retranslate(const QString& shown, Set set)
{
    const QString mark = shown.startsWith(QLatin1Char('&')) ? QStringLiteral("&") : QString();
    const QString bokmaal = BokmaalOf(WithoutMnemonic(shown.mid(mark.size())));
    if (!bokmaal.isEmpty())
        set(mark + Tavik::tr(bokmaal.toUtf8().constData()));
}

// A caption sized to its text is sized to the new one, as a longer word would be cut off; a label
// given a size of its own keeps it.
void SetLabelText(QLabel* label, const QString& text)
{
    const bool fitted = label->size() == label->sizeHint();
    label->setText(text);
    if (fitted)
        label->adjustSize();
}

void RetranslateWidget(QWidget* widget)
{
    Retranslate(widget->windowTitle(), [widget](const QString& text) { widget->setWindowTitle(text); });
    if (auto* label = qobject_cast<QLabel*>(widget))
        Retranslate(label->text(), [label](const QString& text) { SetLabelText(label, text); });
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        Retranslate(button->text(), [button](const QString& text) { button->setText(text); });
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        Retranslate(group->title(), [group](const QString& text) { group->setTitle(text); });
    else if (auto* list = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < list->count(); ++i)
            Retranslate(list->itemText(i), [list, i](const QString& text) { list->setItemText(i, text); });
    // A menu's and a menu bar's items, a submenu's title among them.
    for (QAction* action : widget->actions())
        Retranslate(action->text(), [action](const QString& text) { action->setText(text); });
}

}  // namespace

void RetranslateCaptions()
{
    for (QWidget* widget : QApplication::allWidgets())
        RetranslateWidget(widget);
}
