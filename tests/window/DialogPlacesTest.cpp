// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The dialog that an action of the menu shows.
QWidget* ShownBy(Hovedvindu& main, QAction* action)
{
    action->trigger();
    QApplication::processEvents();
    for (QDialog* dialog : main.findChildren<QDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(DialogPlacesTest, ADialogShownAgainOpensWhereItWasLeft)
{
    TavikWindow main;
    main.show();
    for (QAction* action : {main.Aksene, main.Funksjon, main.Punkter, main.Skriv}) {
        QWidget* dialog = ShownBy(main, action);
        ASSERT_NE(dialog, nullptr) << action->text().toStdString();
        const QPoint first = dialog->pos();
        dialog->hide();
        EXPECT_EQ(ShownBy(main, action), dialog);
        EXPECT_EQ(dialog->pos(), first) << action->text().toStdString();

        // The pupil drags it aside: the window system moves it, not the program.
        const QPoint dragged = first + QPoint(-37, 53);
        dialog->windowHandle()->setFramePosition(dragged);
        QApplication::processEvents();
        dialog->hide();
        ShownBy(main, action);
        EXPECT_EQ(dialog->pos(), dragged) << action->text().toStdString();
        dialog->hide();
    }
}

}  // namespace
