// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a modeless window in front, where it stood when it was last hidden.

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <memory>

void ShowModeless(QWidget& window);

// Shows a modeless dialog whenever `item` is triggered. The dialog is made by `make` when first
// shown, so a program starts without making its dialogs, and is made anew only if it was deleted;
// the dialog's parent owns it. The answer holds the dialog once it is made.
template <typename Dialog, typename Make>
std::shared_ptr<QPointer<Dialog>> ShowWhenTriggered(QAction* item, QObject* context, Make make)
{
    auto dialog = std::make_shared<QPointer<Dialog>>();
    QObject::connect(item, &QAction::triggered, context, [dialog, make] {
        if (!*dialog)
            *dialog = make();
        ShowModeless(**dialog);
    });
    return dialog;
}
