// SPDX-License-Identifier: GPL-3.0-or-later
// Work kept for a crash: the copy written while the graph is unsaved and removed when it is saved or
// the run ends, offered at the next start, brought back unsaved with its file's name, and left alone
// while another run keeps it.
#include "files/GraphFiles.h"
#include "files/Recovery.h"
#include "graph/Graph.h"
#include "platform/Settings.h"
#include "widgets/MessageBox.h"
#include "widgets/Question.h"
#include "window/Hovedvindu.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The sink returns these as button indices: 0 brings the work back, 1 throws it away.
enum Answer { BringBack, Discard };

// Questions are answered with the answer field, so a test can change its reply halfway through;
// messages are swallowed unrecorded.
class RecoveryTest : public testing::Test {
protected:
    RecoveryTest()
    {
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
        InterceptMessages([](const QString&, const QString&) {});
        previousAnswers = InterceptQuestions([this](const Question& question) {
            questions << question.text;
            return answer;
        });
    }
    ~RecoveryTest() override
    {
        InterceptQuestions(previousAnswers);
        InterceptMessages({});
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
    }
    // The keepers write their copies into this subfolder of the temporary directory.
    QString Folder() const { return dir.filePath(QStringLiteral("data")); }
    // Only *.tvk files count, so the .kept copy made in the crash test is not seen as a copy.
    QStringList Copies() const { return QDir(Folder()).entryList({QStringLiteral("*.tvk")}, QDir::Files); }

    QTemporaryDir dir;
    QStringList questions;
    QuestionSink previousAnswers;
    int answer = BringBack;
};

// Each call is an ordinary edit of function 0, so it marks the graph unsaved and can be undone.
void Draw(Graph& graph, const char* expression)
{
    graph.Edit([expression](GraphContent& c) { c.functions[0].FavX = QString::fromLatin1(expression); });
}

TEST_F(RecoveryTest, ACopyStandsWhileTheGraphIsUnsavedAndGoesWhenSavedOrAtTheEnd)
{
    Graph graph;
    // Held by a unique_ptr so that reset() can end the keeper in the middle of the test, as a
    // normal end of a run would.
    auto keeper = std::make_unique<RecoveryKeeper>(graph, Folder());
    const QString copy = keeper->FileName();
    Draw(graph, "x^2");
    EXPECT_FALSE(QFile::exists(copy)) << "written a moment after the change, not at once";
    // qWaitFor keeps the event loop running, which lets the keeper's delayed write happen, and
    // gives up after 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }, 5000)) << "written within a few seconds";
    ASSERT_TRUE(SaveGraphFile(graph, dir.filePath(QStringLiteral("graf")), nullptr));
    EXPECT_FALSE(QFile::exists(copy)) << "saved: no copy";
    Draw(graph, "x^3");
    // Keep writes the copy at once instead of waiting for the delay.
    keeper->Keep();
    EXPECT_TRUE(QFile::exists(copy));
    // Undoing back to the saved content removes the copy; the redo makes the graph unsaved again
    // for the final step.
    graph.History().undo();
    EXPECT_FALSE(QFile::exists(copy)) << "undone to the saved graph";
    graph.History().redo();
    keeper->Keep();
    keeper.reset();
    EXPECT_TRUE(Copies().isEmpty()) << "a normal end removes the copy";
}

TEST_F(RecoveryTest, TheWorkOfARunThatDiedIsOfferedAndBroughtBackUnsavedWithItsFileName)
{
    const QString file = dir.filePath(QStringLiteral("graf.tvk"));
    {
        Graph crashed;
        Draw(crashed, "x^2");
        ASSERT_TRUE(SaveGraphFile(crashed, file, nullptr));
        Draw(crashed, "sin(x)+1");
        RecoveryKeeper keeper(crashed, Folder());
        keeper.Keep();
        // The run dies: its copy stays behind, its lock goes with the process.
        ASSERT_TRUE(QFile::copy(keeper.FileName(), keeper.FileName() + QStringLiteral(".kept")));
    }
    const QString kept = QDir(Folder()).filePath(QDir(Folder()).entryList({QStringLiteral("*.kept")}).front());
    // chopped(5) strips the five characters of ".kept", which leaves a copy with no keeper behind
    // it, as after a crash.
    ASSERT_TRUE(QFile::rename(kept, kept.chopped(5)));

    Hovedvindu main;
    // The copy has no live run holding it, so the user is asked; BringBack restores the drawn
    // function, the saved file's name and the unsaved state.
    OfferLeftWork(main, Folder());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QStringLiteral("Tavik ble avsluttet uten at arbeidet ble lagret. Vil du hente det tilbake?"));
    EXPECT_EQ(main.graph().Slot(0).FavX, QStringLiteral("sin(x)+1"));
    EXPECT_EQ(main.graph().FileName(), file);
    EXPECT_TRUE(main.graph().IsModified());
    // The copy is removed once it has been offered, so the second call finds nothing and asks no
    // new question.
    EXPECT_TRUE(Copies().isEmpty()) << "offered once";
    OfferLeftWork(main, Folder());
    EXPECT_EQ(questions.size(), 1);
}

TEST_F(RecoveryTest, ForkastRemovesTheCopyAndARunThatLivesKeepsItsOwn)
{
    Graph living;
    // This keeper stays alive for the whole test and stands for a run that is still going.
    RecoveryKeeper keeper(living, Folder());
    Draw(living, "x^2");
    keeper.Keep();
    Hovedvindu main;
    OfferLeftWork(main, Folder());
    EXPECT_TRUE(questions.isEmpty()) << "the copy of a run still going is not offered";
    EXPECT_EQ(Copies().size(), 1);

    // An orphan copied from the living keeper's file but with no run behind it, so it is offered.
    QFile orphan(QDir(Folder()).filePath(QStringLiteral("recovery-dead.tvk")));
    ASSERT_TRUE(QFile::copy(keeper.FileName(), orphan.fileName()));
    answer = Discard;
    // With Discard, only the orphan goes: the window's graph stays empty and the living run's copy
    // remains.
    OfferLeftWork(main, Folder());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(main.graph().Slot(0).FavX.isEmpty());
    EXPECT_FALSE(orphan.exists());
    EXPECT_TRUE(QFile::exists(keeper.FileName()));
}

}  // namespace
