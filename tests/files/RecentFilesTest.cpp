// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFiles.h"
#include "files/RecentFiles.h"
#include "graph/Graph.h"
#include "widgets/MessageBox.h"
#include "window/Hovedvindu.h"
#include "widgets/MessageBox.h"
#include "platform/Settings.h"
#include "widgets/Question.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts with the recentFiles setting handled by the same KeepSettings call that the
// destructor repeats, with messages and questions recorded, and with the recent-files menu
// connected to a fresh main window.
class RecentFilesTest : public testing::Test {
protected:
    RecentFilesTest()
    {
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
        // Messages are collected so that a test can require that none appeared, as the menu test
        // does after opening a file.
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        // "Ikke lagre" to the question before unsaved work goes.
        previousAnswers = InterceptQuestions([this](const Question& question) {
            questions << question.text;
            return 1;
        });
        // The submenu that OpenedMenu reaches belongs to this window, so it is connected here
        // before any test body runs.
        ConnectRecentFiles(main);
    }
    // Puts back the question sink that was in place before the fixture and drops the message
    // interceptor, undoing the constructor step by step.
    ~RecentFilesTest() override
    {
        InterceptMessages({});
        InterceptQuestions(previousAnswers);
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
    }
    // Only builds a name, for example Path(3) is the temporary folder's graf3.tvk; no file is
    // created.
    QString Path(int n) const { return dir.filePath(QStringLiteral("graf%1.tvk").arg(n)); }

    // The submenu, the last item of "Fil", as it is when it opens.
    QMenu* OpenedMenu()
    {
        QMenu* fileMenu = main.menuBar()->actions().first()->menu();
        QMenu* menu = fileMenu->actions().last()->menu();
        // Emitting aboutToShow runs whatever fills the menu on opening without showing it, so the
        // actions read afterwards are the ones a user would see.
        emit menu->aboutToShow();
        return menu;
    }

    QTemporaryDir dir;
    QStringList messages;
    QStringList questions;
    QuestionSink previousAnswers;
    // Declared last, so it is built after the lists the interceptors write into and destroyed
    // before them.
    Hovedvindu main;
};

// Ten files are remembered, newest first, and only eight are kept: 10, 9, 8, 7, 6, 5, 4, 3.
// Remembering 7 again moves it to the front and drops its old place rather than adding a
// duplicate, which gives 7, 10, 9, 8, 6, 5, 4, 3.
TEST_F(RecentFilesTest, NewestFirstOnceEachAndNoMoreThanEight)
{
    for (int n = 1; n <= 10; ++n)
        RememberRecentFile(Path(n));
    RememberRecentFile(Path(7));
    const QStringList expected{Path(7), Path(10), Path(9), Path(8), Path(6), Path(5), Path(4), Path(3)};
    // Joining with '|' compares the whole list as one string, so a failure prints every entry in
    // order.
    EXPECT_EQ(RecentFiles().join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
}

// Saving 1 and then 2 gives [2, 1]; opening 1 moves it ahead to give [1, 2]; opening 3, which was
// never written, fails and adds nothing.
TEST_F(RecentFilesTest, SavingAndOpeningAreRememberedFailuresAreNot)
{
    ASSERT_TRUE(SaveGraphFile(main.graph(), Path(1), &main));
    ASSERT_TRUE(SaveGraphFile(main.graph(), Path(2), &main));
    ASSERT_TRUE(OpenGraphFile(main.graph(), Path(1), &main));
    ASSERT_FALSE(OpenGraphFile(main.graph(), Path(3), &main));
    EXPECT_EQ(RecentFiles().join(QLatin1Char('|')).toStdString(), (Path(1) + QLatin1Char('|') + Path(2)).toStdString());
}

TEST_F(RecentFilesTest, TheMenuGreysOutMissingFilesAndOpensTheChosenOne)
{
    // Changes the axes through Graph::Edit, which the later question shows counts as unsaved work.
    const auto typeMiniX = [this](const QString& text) {
        main.graph().Edit([&text](GraphContent& c) { c.axes.MiniX = text; });
    };
    typeMiniX(QStringLiteral("2"));
    ASSERT_TRUE(SaveGraphFile(main.graph(), Path(1), &main));
    RememberRecentFile(Path(2));  // never written
    QMenu* menu = OpenedMenu();
    EXPECT_EQ(menu->title().toStdString(), "Sist brukte");
    // Two items, newest first: the unwritten Path(2) at index 0 and the saved Path(1) at index 1.
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), QDir::toNativeSeparators(Path(2)).toStdString());
    // The item for a file that does not exist is shown but greyed out.
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    // The change to 5 is left unsaved, so choosing the item asks once; the sink answers 1 and the
    // saved file with MiniX "2" is opened.
    typeMiniX(QStringLiteral("5"));
    menu->actions()[1]->trigger();
    EXPECT_EQ(questions.size(), 1) << "the change to 5 was not saved";
    EXPECT_EQ(main.graph().Axes().MiniX.toStdString(), "2");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    // Opening from the menu remembers the file again, so it moves to the front.
    EXPECT_EQ(RecentFiles().first().toStdString(), Path(1).toStdString());
}

TEST_F(RecentFilesTest, AnAmpersandInTheNameIsShownAsItIs)
{
    const QString name = dir.filePath(QStringLiteral("x&y.tvk"));
    RememberRecentFile(name);
    QAction* item = OpenedMenu()->actions().first();
    // QAction reads a single '&' as a mnemonic marker, so the menu text must double it for the
    // name to appear as it is.
    const QString shown = QDir::toNativeSeparators(name).replace(QStringLiteral("&"), QStringLiteral("&&"));
    EXPECT_EQ(item->text().toStdString(), shown.toStdString());
}

}  // namespace
