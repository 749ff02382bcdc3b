// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <algorithm>

TEST(MessageBoxTest, IsWideEnoughForItsWholeTitleAndTheFrameButtonsWithItsTextAtTheLeft)
{
    // Window managers write titles in bold; beside the title the bar holds the window's icon and
    // its buttons, each at least as wide as the title is high.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    for (const QString& title : {QStringLiteral("Aksevalget"), QStringLiteral("Tavik"),
                                QStringLiteral("Aksevalget Aksevalget Aksevalget Aksevalget")}) {
        SCOPED_TRACE(title.toStdString());
        const QString text = QStringLiteral("Skjønner ikke...");
        const auto box = MakeMessageBox(nullptr, text, title);
        box->show();
        EXPECT_EQ(box->windowTitle(), title);
        EXPECT_GE(box->width(), metrics.horizontalAdvance(title) + 4 * metrics.height());
        // The extra width goes to the right of the text: the text stays near the left edge.
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
        ASSERT_NE(shown, labels.end());
        EXPECT_LT((*shown)->x(), 3 * metrics.height());
    }
}
