// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved work is never thrown away without a question: which actions ask, what each answer does,
// "Lagre" to the graph's own file without a dialog, and the question before replacing another file.
#include "files/GraphFiles.h"
#include "files/HenteForm.h"
#include "files/LagreForm.h"
#include "files/RecentFiles.h"
#include "graph/Graph.h"
#include "platform/Settings.h"
#include "platform/WholeFile.h"
#include "widgets/MessageBox.h"
#include "widgets/Question.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

// Returned by the sink as button indices for the save question: 0, 1 and 2.
enum Answer { Save, DoNotSave, Cancel };

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction& Item(QObject& window, const QString& caption)
{
    // Searches every QAction under the window by exact text and returns the first match; throws
    // when no action has that caption.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == caption)
            return *action;
    throw std::runtime_error("no menu item " + caption.toStdString());
}

// The file dialogs carry no meta-object of their own, so findChild cannot tell them apart.
template <typename Dialog>
Dialog* DialogOf(QObject& window)
{
    // Tries each QDialog child in turn and returns the first one of the wanted class, or nullptr
    // when there is none.
    for (QDialog* dialog : window.findChildren<QDialog*>())
        if (auto* found = dynamic_cast<Dialog*>(dialog))
            return found;
    return nullptr;
}

// The current directory is moved into the temporary folder, so relative names such as "graf" are
// saved there; the default answer is Cancel.
class UnsavedChangesTest : public testing::Test {
protected:
    UnsavedChangesTest() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        previousAnswers = InterceptQuestions([this](const Question& question) {
            questions << question.text;
            return answer;
        });
        ConnectGraphFiles(main);
        ConnectRecentFiles(main);
    }
    ~UnsavedChangesTest() override
    {
        InterceptQuestions(previousAnswers);
        InterceptMessages({});
        // Clears any write fault a test left in place, so that it cannot reach the next test.
        InjectWriteFaults({});
        KeepSettings({{QStringLiteral("recentFiles"), QVariant()}});
        QDir::setCurrent(previous);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    Graph& graph() { return main.graph(); }
    void Change(const char* expression)
    {
        graph().Edit([expression](GraphContent& c) { c.functions[0].FavX = QString::fromLatin1(expression); });
    }
    bool Close()
    {
        // QCloseEvent starts out accepted, so the result is true unless the window's handler
        // ignores the event, that is, refuses to close.
        QCloseEvent event;
        QApplication::sendEvent(&main, &event);
        return event.isAccepted();
    }
    // Goes through the Åpne dialog as a user would: types the name and presses the open button. If
    // no dialog appears, the assertion ends this helper early.
    void OpenInDialog(const QString& name)
    {
        Item(main, QStringLiteral("Åpne")).trigger();
        auto* dialog = DialogOf<HenteForm>(main);
        ASSERT_NE(dialog, nullptr);
        dialog->Aapne->setText(name);
        dialog->AapneKnappen->click();
    }
    // Reaches "Sist brukte" in the same way as the menu test and chooses its first item, the file
    // remembered most recently.
    void OpenRecent()
    {
        QMenu* fileMenu = main.menuBar()->actions().first()->menu();
        QMenu* recent = fileMenu->actions().last()->menu();
        emit recent->aboutToShow();
        recent->actions().first()->trigger();
    }

    // Declared first, so the initialiser list records the old directory before the constructor
    // body changes it.
    QString previous;
    QTemporaryDir dir;
    QStringList messages;
    QStringList questions;
    QuestionSink previousAnswers;
    int answer = Cancel;
    // Built last, after the lists and sink the interceptors use, so it is also destroyed before
    // them.
    Hovedvindu main;
};

TEST_F(UnsavedChangesTest, EveryActionThatDiscardsWorkAsksFirstAndAvbrytKeepsIt)
{
    // Saved under "other" and remembered as other.tvk, so every question names that file and the
    // recent menu has an item to open.
    ASSERT_TRUE(SaveGraphFile(graph(), QStringLiteral("other"), nullptr));
    RememberRecentFile(Path(QStringLiteral("other.tvk")));
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"closing", [this] { EXPECT_FALSE(Close()); }},
        {"Avslutt", [this] { Item(main, QStringLiteral("Avslutt")).trigger(); }},
        {"Åpne", [this] { OpenInDialog(QStringLiteral("other.tvk")); }},
        {"Sist brukte", [this] { OpenRecent(); }},
        {"Tilbakestill alt", [this] { Item(main, QStringLiteral("Tilbakestill alt")).trigger(); }},
    };
    Change("x^2");
    // A copy of the unsaved work, compared after each cancelled action to show that nothing was
    // lost.
    const GraphContent work = graph().Content();
    for (const auto& [what, action] : actions) {
        questions.clear();
        action();
        ASSERT_EQ(questions.size(), 1) << what;
        EXPECT_EQ(questions[0], QStringLiteral("Vil du lagre endringene i «other.tvk»?")) << what;
        EXPECT_TRUE(graph().Content() == work) << what;
    }
}

TEST_F(UnsavedChangesTest, NothingIsAskedWhenNothingChanged)
{
    Change("x^2");
    ASSERT_TRUE(SaveGraphFile(graph(), QStringLiteral("graf"), nullptr));
    graph().Edit([](GraphContent& c) { c.RZoom = false; });
    EXPECT_TRUE(Close());
    OpenInDialog(QStringLiteral("graf.tvk"));
    Item(main, QStringLiteral("Tilbakestill alt")).trigger();
    // Resetting after the open clears function 0, which shows that the reset went ahead without a
    // question.
    EXPECT_TRUE(graph().Slot(0).FavX.isEmpty());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(UnsavedChangesTest, IkkeLagreGoesOnAndLeavesTheFile)
{
    ASSERT_TRUE(SaveGraphFile(graph(), QStringLiteral("graf"), nullptr));
    const QByteArray saved = ReadAll(Path(QStringLiteral("graf.tvk")));
    Change("x^3");
    // With "Ikke lagre", the reset and then the close each ask once, go ahead, and leave the saved
    // file's bytes untouched.
    answer = DoNotSave;
    Item(main, QStringLiteral("Tilbakestill alt")).trigger();
    EXPECT_TRUE(graph().Slot(0).FavX.isEmpty());
    Change("x^3");
    EXPECT_TRUE(Close());
    EXPECT_EQ(ReadAll(Path(QStringLiteral("graf.tvk"))), saved);
    EXPECT_EQ(questions.size(), 2);
}

TEST_F(UnsavedChangesTest, LagreWritesTheGraphsOwnFileAndGoesOnOnlyWhenItWasWritten)
{
    ASSERT_TRUE(SaveGraphFile(graph(), QStringLiteral("graf"), nullptr));
    Change("x^3");
    answer = Save;
    // Only the write step fails, with ENOSPC; returning 0 lets every other step succeed.
    InjectWriteFaults([](WriteStep step) { return step == WriteStep::Write ? ENOSPC : 0; });
    // The failed save shows one message and the close is refused, so the work stays unsaved in the
    // window.
    EXPECT_FALSE(Close()) << "the save failed: the window stays";
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(graph().IsModified());
    InjectWriteFaults({});
    EXPECT_TRUE(Close());
    EXPECT_FALSE(graph().IsModified());
    Graph reread;
    // An empty message means the file was read without a fault.
    ASSERT_EQ(LoadGraphFile(reread, Path(QStringLiteral("graf.tvk"))), QString());
    EXPECT_EQ(reread.Slot(0).FavX, QStringLiteral("x^3"));
}

TEST_F(UnsavedChangesTest, LagreForAGraphWithoutAFileAsksForAName)
{
    Change("x^3");
    answer = Save;
    for (const bool typed : {false, true}) {
        // A zero-delay timer runs inside the modal loop of the dialog that the close opens, and
        // answers it. The first round cancels, so the close is refused; the second types "ny" and
        // saves as ny.tvk.
        QTimer::singleShot(0, [typed] {
            auto* dialog = dynamic_cast<LagreForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (typed) {
                dialog->LagreSom->setText(QStringLiteral("ny"));
                dialog->LagreKnappen->click();
            } else {
                dialog->AvbrytKnappen->click();
            }
        });
        EXPECT_EQ(Close(), typed);
    }
    EXPECT_EQ(graph().FileName(), Path(QStringLiteral("ny.tvk")));
    EXPECT_FALSE(graph().IsModified());
}

TEST_F(UnsavedChangesTest, CtrlSWritesTheOpenFileWithoutADialogAndTheStarGoes)
{
    ASSERT_TRUE(SaveGraphFile(graph(), QStringLiteral("graf"), nullptr));
    Change("x^3");
    // The star after the file name marks unsaved work in the window title.
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("graf.tvk* – Tavik versjon 0.97")));
    Item(main, QStringLiteral("Lagre")).trigger();
    EXPECT_EQ(DialogOf<LagreForm>(main), nullptr);
    EXPECT_FALSE(graph().IsModified());
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("graf.tvk – ")));
    Graph reread;
    ASSERT_EQ(LoadGraphFile(reread, Path(QStringLiteral("graf.tvk"))), QString());
    EXPECT_EQ(reread.Slot(0).FavX, QStringLiteral("x^3"));
    Item(main, QStringLiteral("Lagre som…")).trigger();
    // Unlike Lagre, Lagre som… opens the dialog even though the graph has a file.
    EXPECT_NE(DialogOf<LagreForm>(main), nullptr) << "Lagre som… always asks";
}

TEST_F(UnsavedChangesTest, AnotherFileIsReplacedOnlyWhenTheUserSaysSo)
{
    QFile other(Path(QStringLiteral("annen.tvk")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not mine");
    other.close();
    Change("x^3");
    // These numbers answer the replace question, not the save question, so the enum is not used
    // here.
    answer = 1;  // Avbryt
    EXPECT_FALSE(SaveGraphFileAs(graph(), QStringLiteral("annen"), nullptr));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QStringLiteral("Filen «annen.tvk» finnes. Vil du erstatte den?"));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("annen.tvk"))), QByteArray("not mine"));
    answer = 0;  // Erstatt
    EXPECT_TRUE(SaveGraphFileAs(graph(), QStringLiteral("annen"), nullptr));
    EXPECT_NE(ReadAll(Path(QStringLiteral("annen.tvk"))), QByteArray("not mine"));
    Change("x^4");
    // After the replace the graph's file is annen.tvk, so saving there again asks nothing; the
    // name with its extension is treated as the same file.
    EXPECT_TRUE(SaveGraphFileAs(graph(), QStringLiteral("annen.tvk"), nullptr));
    EXPECT_EQ(questions.size(), 2) << "the graph's own file is saved over without a question";
}

}  // namespace

namespace {

// A drop as a file manager makes it, with the urls given.
bool Drop(QWidget& window, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // The drop is sent only when the window accepts the enter event, so a refused drag returns
    // false and opens nothing.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return true;
}

TEST_F(UnsavedChangesTest, AGraphFileDroppedOnTheWindowOpensAfterTheQuestion)
{
    Change("x^2");
    ASSERT_TRUE(SaveGraphFile(graph(), QStringLiteral("dropp"), nullptr));
    const QUrl file = QUrl::fromLocalFile(Path(QStringLiteral("dropp.tvk")));
    // A web URL is refused, and so is a drag of two files, even though both are the same local
    // file.
    EXPECT_FALSE(Drop(main, {QUrl(QStringLiteral("https://example.org/graf.tvk"))}));
    EXPECT_FALSE(Drop(main, {file, file}));
    Change("x^3");
    answer = Cancel;
    // With Cancel, the drop is taken but the question keeps the unsaved x^3; with DoNotSave, the
    // dropped file opens with x^2 and is unmodified.
    ASSERT_TRUE(Drop(main, {file}));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(graph().Slot(0).FavX, QStringLiteral("x^3"));
    answer = DoNotSave;
    ASSERT_TRUE(Drop(main, {file}));
    EXPECT_EQ(graph().Slot(0).FavX, QStringLiteral("x^2"));
    EXPECT_FALSE(graph().IsModified());
}

}  // namespace
