// SPDX-License-Identifier: GPL-3.0-or-later
// An expression of 40,000 characters is never cut: it opens into the window and the function dialog,
// is drawn and analysed, goes through the dialog's "Tegn" whole and saves byte for byte as it came.
#include "GraphFileWith.h"
#include "MenuItem.h"
#include "analysis/DrawnCurves.h"
#include "app/TavikWindow.h"
#include "dialogs/FInput.h"
#include "files/GraphFiles.h"
#include "graph/Graph.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

TEST(LongExpression, FortyThousandCharactersOpenDrawAndSaveByteForByte)
{
    QByteArray sum = "1";
    while (sum.size() < 40000)
        sum += "+x*0,00001";
    sum.truncate(40000);
    ASSERT_TRUE(sum.endsWith('0') || sum.endsWith('1') || sum.endsWith('x'));
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("lang.tvk"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GraphFileWith(sum));
    file.close();

    TavikWindow window;
    ASSERT_TRUE(OpenGraphFile(window.graph(), name, &window));
    MenuItem(Menu(window, QStringLiteral("Data")), QStringLiteral("Funkjson"))->trigger();
    auto* dialog = window.findChild<FInput*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FavX[0]->text().size(), 40000);
    dialog->TegnFavX->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.graph().Slot(0).FavX.toUtf8(), sum);
    EXPECT_FALSE(window.graph().IsModified());
    const std::vector<AnalysedCurve> curves = DrawnCurves(window.plan());
    ASSERT_EQ(curves.size(), 1u) << "drawn and analysed";
    ASSERT_TRUE(SaveGraphFile(window.graph(), dir.filePath(QStringLiteral("igjen.tvk")), &window));
    QFile again(dir.filePath(QStringLiteral("igjen.tvk")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), file.readAll());
}
