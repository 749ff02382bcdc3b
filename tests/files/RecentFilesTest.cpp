// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "files/GraphFiles.h"
#include "files/RecentFiles.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecentFilesTest : public testing::Test {
protected:
    RecentFilesTest()
    {
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
    }
    ~RecentFilesTest() override
    {
        InterceptMessages({});
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
    }
    QString Path(int n) const { return dir.filePath(QStringLiteral("graf%1.tvk").arg(n)); }

    // The submenu as it is when it opens.
    QMenu* OpenedMenu()
    {
        QMenu* menu = main.FileMenu->actions().last()->menu();
        emit menu->aboutToShow();
        return menu;
    }

    QTemporaryDir dir;
    QStringList messages;
    TavikWindow main;
};

TEST_F(RecentFilesTest, NewestFirstOnceEachAndNoMoreThanEight)
{
    for (int n = 1; n <= 10; ++n)
        RememberRecentFile(Path(n));
    RememberRecentFile(Path(7));
    const QStringList expected{Path(7), Path(10), Path(9), Path(8), Path(6), Path(5), Path(4), Path(3)};
    EXPECT_EQ(RecentFiles().join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
}

TEST_F(RecentFilesTest, SavingAndOpeningAreRememberedFailuresAreNot)
{
    ASSERT_TRUE(SaveGraphFile(main, Path(1), &main));
    ASSERT_TRUE(SaveGraphFile(main, Path(2), &main));
    ASSERT_TRUE(OpenGraphFile(main, Path(1)));
    ASSERT_FALSE(OpenGraphFile(main, Path(3)));
    EXPECT_EQ(RecentFiles().join(QLatin1Char('|')).toStdString(), (Path(1) + QLatin1Char('|') + Path(2)).toStdString());
}

TEST_F(RecentFilesTest, TheMenuGreysOutMissingFilesAndOpensTheChosenOne)
{
    main.akseInput().MiniX->setText(QStringLiteral("2"));
    ASSERT_TRUE(SaveGraphFile(main, Path(1), &main));
    RememberRecentFile(Path(2));  // never written
    QMenu* menu = OpenedMenu();
    EXPECT_EQ(menu->title().toStdString(), "Sist brukte");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), QDir::toNativeSeparators(Path(2)).toStdString());
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    main.akseInput().MiniX->setText(QStringLiteral("5"));
    menu->actions()[1]->trigger();
    EXPECT_EQ(main.akseInput().MiniX->text().toStdString(), "2");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(RecentFiles().first().toStdString(), Path(1).toStdString());
}

TEST_F(RecentFilesTest, AnAmpersandInTheNameIsShownAsItIs)
{
    const QString name = dir.filePath(QStringLiteral("x&y.tvk"));
    RememberRecentFile(name);
    QAction* item = OpenedMenu()->actions().first();
    const QString shown = QDir::toNativeSeparators(name).replace(QStringLiteral("&"), QStringLiteral("&&"));
    EXPECT_EQ(item->text().toStdString(), shown.toStdString());
}

}  // namespace
