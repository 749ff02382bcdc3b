// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The dialog that an item of the menu shows.
QWidget* ShownBy(Hovedvindu& main, QAction& action)
{
    action.trigger();
    QApplication::processEvents();
    for (QDialog* dialog : main.findChildren<QDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(DialogPlacesTest, ADialogShownAgainOpensWhereItWasLeft)
{
    Hovedvindu main;
    main.show();
    for (const char* caption : {"Aksene", "Funkjson", "Punkter"}) {
        SCOPED_TRACE(caption);
        QAction& action = MenuItem(main, caption);
        QWidget* dialog = ShownBy(main, action);
        ASSERT_NE(dialog, nullptr);
        const QPoint first = dialog->pos();
        dialog->hide();
        EXPECT_EQ(ShownBy(main, action), dialog);
        EXPECT_EQ(dialog->pos(), first);

        // The pupil drags it aside: the window system moves it, not the program.
        const QPoint dragged = first + QPoint(-37, 53);
        dialog->windowHandle()->setFramePosition(dragged);
        QApplication::processEvents();
        dialog->hide();
        ShownBy(main, action);
        EXPECT_EQ(dialog->pos(), dragged);
        dialog->hide();
    }
}

}  // namespace
