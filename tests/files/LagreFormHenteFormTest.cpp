// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/HenteForm.h"
#include "files/LagreForm.h"
#include "files/GraphFiles.h"
#include "graph/Graph.h"
#include "widgets/MessageBox.h"
#include "window/Hovedvindu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The save and the open dialog's main buttons as the main window's menu wires them.
GraphFileAction SaveInto(Hovedvindu& main)
{
    // The graph is reached through the window each time the dialog calls the action, so it acts on
    // whatever graph the window holds then.
    return [&main](const QString& name, QWidget* parent) { return SaveGraphFile(main.graph(), name, parent); };
}

GraphFileAction OpenInto(Hovedvindu& main)
{
    return [&main](const QString& name, QWidget* parent) { return OpenGraphFile(main.graph(), name, parent); };
}

void SetExpression(Hovedvindu& main, int k, const QString& text)
{
    // at() throws on a slot number past the end rather than writing outside the slots.
    main.graph().Edit([k, &text](GraphContent& c) { c.functions.at(static_cast<std::size_t>(k)).FavX = text; });
}

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Clicks the entry of a list by its text, as the mouse would make it current.
void Choose(QListWidget* list, const QString& text)
{
    // List entries are matched by their ending, and exactly one must match, so a name shared by
    // two entries fails the test instead of picking one.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found[0]);
}

void EnterDirectory(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchEndsWith);
    ASSERT_FALSE(found.isEmpty()) << name.toStdString();
    // The last matching entry is used, and itemActivated is emitted directly, as a double click or
    // Enter on it would do.
    emit list->itemActivated(found.back());
}

void DeleteClosedDialogs()
{
    // Closed dialogs delete themselves later through deferred deletion; flushing these events
    // makes their QPointers null at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A scratch directory that is the current one, with two graph files, a text file, a file
// without a dot and a subdirectory holding one more graph file, and a main window whose "Åpne" and
// "Lagre" show the file dialogs.
class FileDialogTest : public testing::Test {
protected:
    FileDialogTest() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        for (const char* name : {"b.tvk", "a.tvk", "notat.txt", "LESMEG"})
            QFile(name).open(QIODevice::WriteOnly);
        QDir().mkdir("under");
        QFile("under/c.tvk").open(QIODevice::WriteOnly);
        // The menu is wired before the window is shown, so the menu test can trigger "Lagre" and
        // "Aapne".
        ConnectGraphFiles(main);
        main.show();
    }
    ~FileDialogTest() override
    {
        // Dialogs still waiting for deletion go before the window they belong to.
        DeleteClosedDialogs();
        InterceptMessages({});
        QDir::setCurrent(previous);
    }

    QTemporaryDir dir;
    QString previous;
    QStringList messages;
    Hovedvindu main;
};

TEST_F(FileDialogTest, TheSaveDialogIsModelessWithItsCaptions)
{
    auto* lagre = new LagreForm(&main, SaveInto(main));
    EXPECT_EQ(lagre->windowTitle(), "Lagre som");
    EXPECT_EQ(lagre->Label1->text(), "Filnavn:");
    EXPECT_EQ(lagre->AvbrytKnappen->text(), "Avbryt");
    EXPECT_EQ(lagre->LagreKnappen->text(), "Lagre");
    EXPECT_TRUE(lagre->LagreSom->text().isEmpty());
    EXPECT_FALSE(lagre->isModal());
    EXPECT_TRUE(lagre->testAttribute(Qt::WA_DeleteOnClose));
    // The dialog was never shown, so it is deleted here rather than closed.
    delete lagre;
}

TEST_F(FileDialogTest, ClickingAFileFillsTheNameBoxAndLagreWritesItThereAndCloses)
{
    QPointer<LagreForm> lagre = new LagreForm(&main, SaveInto(main));
    lagre->show();
    // Only the ".tvk" files of the current directory are listed, sorted; under/c.tvk and the other
    // files do not appear.
    EXPECT_EQ(Texts(lagre->FilListe), (QStringList{"a.tvk", "b.tvk"}));
    Choose(lagre->FilListe, "b.tvk");
    EXPECT_EQ(lagre->LagreSom->text(), "b.tvk");
    lagre->LagreKnappen->click();
    DeleteClosedDialogs();
    EXPECT_TRUE(lagre.isNull());
    // The fixture's files are empty, so a size above zero shows the graph was written into b.tvk.
    EXPECT_GT(QFile(dir.filePath("b.tvk")).size(), 0);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FileDialogTest, EnterInTheNameBoxPressesTheMainButton)
{
    QPointer<LagreForm> lagre = new LagreForm(&main, SaveInto(main));
    lagre->show();
    lagre->LagreSom->setText("tastet");
    QTest::keyClick(lagre->LagreSom, Qt::Key_Return);
    DeleteClosedDialogs();
    EXPECT_TRUE(lagre.isNull());
    EXPECT_TRUE(QFile::exists(dir.filePath("tastet.tvk")));

    QPointer<HenteForm> hente = new HenteForm(&main, OpenInto(main));
    hente->show();
    hente->Aapne->setText("tastet.tvk");
    QTest::keyClick(hente->Aapne, Qt::Key_Return);
    DeleteClosedDialogs();
    EXPECT_TRUE(hente.isNull());
    EXPECT_TRUE(messages.isEmpty());
}

// Presses Tab until the focus is back in the name box; gives every control it passed.
QList<QWidget*> TabRound(QWidget* nameBox)
{
    QList<QWidget*> passed;
    // The loop stops after 20 presses, so a focus chain that never returns fails instead of
    // hanging.
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == nameBox)
            return passed;
        passed << QApplication::focusWidget();
    }
    ADD_FAILURE() << "Tab never came back to the name box";
    return passed;
}

void ShowActive(QWidget* dialog)
{
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

TEST_F(FileDialogTest, TabbingThroughEveryControlLeavesATypedNameAndTheListedFilesAlone)
{
    QPointer<LagreForm> lagre = new LagreForm(&main, SaveInto(main));
    ShowActive(lagre);
    QTest::keyClicks(lagre->LagreSom, "mitt");
    // The file list is in the Tab chain, yet passing through it does not replace the typed name.
    EXPECT_TRUE(TabRound(lagre->LagreSom).contains(lagre->FilListe));
    EXPECT_EQ(lagre->LagreSom->text(), "mitt");
    lagre->LagreKnappen->click();
    DeleteClosedDialogs();
    EXPECT_TRUE(lagre.isNull());
    EXPECT_GT(QFile(dir.filePath("mitt.tvk")).size(), 0);
    // a.tvk and b.tvk are still empty: tabbing past the list saved nothing into them.
    EXPECT_EQ(QFile(dir.filePath("a.tvk")).size(), 0);
    EXPECT_EQ(QFile(dir.filePath("b.tvk")).size(), 0);

    QPointer<HenteForm> hente = new HenteForm(&main, OpenInto(main));
    ShowActive(hente);
    QTest::keyClicks(hente->Aapne, "mitt.tvk");
    const QList<QWidget*> passed = TabRound(hente->Aapne);
    EXPECT_TRUE(passed.contains(hente->FilListe));
    // The open dialog's type box is in the Tab chain as well.
    EXPECT_TRUE(passed.contains(hente->FilType));
    EXPECT_EQ(hente->Aapne->text(), "mitt.tvk");
    hente->AvbrytKnappen->click();
    EXPECT_TRUE(messages.isEmpty());
}

// With the focus in the list, the arrow keys, Enter, a click and a double click choose a file.
TEST_F(FileDialogTest, TheKeysAndTheMouseOnTheListChooseAFile)
{
    QPointer<HenteForm> hente = new HenteForm(&main, OpenInto(main));
    ShowActive(hente);
    QListWidget* list = hente->FilListe;
    list->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(hente->Aapne->text().isEmpty());
    // Down selects b.tvk, so the list already had a.tvk current while the name box was still
    // empty; the name only follows once the current entry moves.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(hente->Aapne->text(), "b.tvk");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(hente->Aapne->text(), "a.tvk");
    hente->Aapne->setText("skrevet");
    // Enter on the list puts the current entry's name back over the typed one.
    QTest::keyClick(list, Qt::Key_Enter);
    EXPECT_EQ(hente->Aapne->text(), "a.tvk");
    const auto centreOf = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(hente->Aapne->text(), "b.tvk");
    hente->Aapne->setText("skrevet");
    // Clicking the entry already current still refills the name box after it was typed over.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(hente->Aapne->text(), "b.tvk");
    hente->Aapne->setText("skrevet");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOf(0));
    EXPECT_EQ(hente->Aapne->text(), "a.tvk");
    hente->AvbrytKnappen->click();
}

TEST_F(FileDialogTest, ADirectoryChosenInOneDialogIsWhereTheNextOneStartsAndWrites)
{
    QPointer<LagreForm> lagre = new LagreForm(&main, SaveInto(main));
    lagre->show();
    // The directory list's last entry is the subdirectory.
    EXPECT_TRUE(Texts(lagre->KatalogListe).back().endsWith("under"));
    EnterDirectory(lagre->KatalogListe, "under");
    // Entering a directory moves the process's current directory, which is what the next dialog
    // starts from.
    EXPECT_EQ(QDir::current(), QDir(dir.filePath("under")));
    EXPECT_EQ(Texts(lagre->FilListe), QStringList{"c.tvk"});
    lagre->AvbrytKnappen->click();
    DeleteClosedDialogs();
    EXPECT_TRUE(lagre.isNull());

    QPointer<HenteForm> hente = new HenteForm(&main, OpenInto(main));
    EXPECT_EQ(Texts(hente->FilListe), QStringList{"c.tvk"});
    // The scratch directory is entered by its own name, which the list shows as the way back up.
    EnterDirectory(hente->KatalogListe, QDir(dir.path()).dirName());
    EXPECT_EQ(QDir::current(), QDir(dir.path()));
    EXPECT_EQ(Texts(hente->FilListe), (QStringList{"a.tvk", "b.tvk"}));
    hente->reject();  // Escape
    DeleteClosedDialogs();
    EXPECT_TRUE(hente.isNull());
}

TEST_F(FileDialogTest, AFileThatCannotBeWrittenLeavesTheSaveDialogOpen)
{
    QPointer<LagreForm> lagre = new LagreForm(&main, SaveInto(main));
    lagre->show();
    lagre->LagreSom->setText("finnes-ikke/graf");
    lagre->LagreKnappen->click();
    DeleteClosedDialogs();
    // The dialog is not closed, since the save failed; its QPointer survives the flush of deferred
    // deletions.
    ASSERT_FALSE(lagre.isNull());
    EXPECT_TRUE(lagre->isVisible());
    EXPECT_EQ(messages.size(), 1);
    lagre->AvbrytKnappen->click();
}

TEST_F(FileDialogTest, TheTypeBoxDecidesWhichFilesTheOpenDialogLists)
{
    auto* hente = new HenteForm(&main, OpenInto(main));
    EXPECT_EQ(hente->windowTitle(), QString::fromUtf8("Åpne"));
    EXPECT_EQ(hente->Label2->text(), "Type:");
    EXPECT_EQ(hente->FilType->currentText(), "*.tvk");
    EXPECT_EQ(hente->FilType->count(), 2);
    EXPECT_EQ(Texts(hente->FilListe), (QStringList{"a.tvk", "b.tvk"}));
    // "*.*" also lists LESMEG, which has no dot. Patterns are split at ";". An empty pattern lists
    // nothing, and typing "*.tvk" again restores the first list.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"*.*", {"a.tvk", "b.tvk", "LESMEG", "notat.txt"}},
        {"*.txt", {"notat.txt"}},
        {"*.txt;*.tvk", {"a.tvk", "b.tvk", "notat.txt"}},
        {"", {}},
        {"*.tvk", {"a.tvk", "b.tvk"}},
    };
    for (const auto& [pattern, files] : cases) {
        hente->FilType->setEditText(pattern);
        EXPECT_EQ(Texts(hente->FilListe), files) << pattern.toStdString();
    }
    hente->FilType->setCurrentIndex(1);
    // The second built-in type lists all four files, as "*.*" did.
    EXPECT_EQ(Texts(hente->FilListe).size(), 4);
    delete hente;
}

TEST_F(FileDialogTest, AapneReadsTheClickedFileRedrawsAndCloses)
{
    SetExpression(main, 2, "x^2");
    ASSERT_TRUE(SaveGraphFile(main.graph(), "parabel", nullptr));
    // The expression is cleared before opening, so finding "x^2" afterwards shows it came from the
    // file.
    SetExpression(main, 2, "");
    QPointer<HenteForm> hente = new HenteForm(&main, OpenInto(main));
    hente->show();
    Choose(hente->FilListe, "parabel.tvk");
    EXPECT_EQ(hente->Aapne->text(), "parabel.tvk");
    hente->AapneKnappen->click();
    DeleteClosedDialogs();
    EXPECT_TRUE(hente.isNull());
    EXPECT_EQ(main.graph().Slot(2).FavX, "x^2");
    EXPECT_EQ(QFileInfo(main.graph().FileName()).absoluteFilePath(), dir.filePath("parabel.tvk"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FileDialogTest, ABrokenFileIsReportedAndTheOpenDialogStaysWithNothingChanged)
{
    QFile broken("a.tvk");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A file with only the first axis text is too short to open.
    broken.write("\"-3,5\"\r\n");
    broken.close();
    SetExpression(main, 0, "x");
    const GraphContent before = main.graph().Content();
    QPointer<HenteForm> hente = new HenteForm(&main, OpenInto(main));
    hente->show();
    hente->Aapne->setText("a.tvk");
    hente->AapneKnappen->click();
    DeleteClosedDialogs();
    ASSERT_FALSE(hente.isNull());
    EXPECT_EQ(messages.size(), 1);
    // The failed open leaves the graph's content as it was.
    EXPECT_TRUE(main.graph().Content() == before);
    hente->AvbrytKnappen->click();
}

TEST_F(FileDialogTest, TheDriveListShowsTheMountedFileSystemsWithTheCurrentOneChosen)
{
    auto* hente = new HenteForm(&main, OpenInto(main));
    EXPECT_GE(hente->StasjonsListe->count(), 1);
    EXPECT_EQ(hente->StasjonsListe->currentText(),
              QDir::toNativeSeparators(QStorageInfo(QDir::currentPath()).rootPath()));
    hente->StasjonsListe->setCurrentIndex(hente->StasjonsListe->count() - 1);
    // Choosing another entry in the list leaves the current directory where it was.
    EXPECT_EQ(QDir::current(), QDir(dir.path()));
    delete hente;
}

TEST_F(FileDialogTest, TheMenuItemsShowOneDialogEachAndMakeAFreshOneAfterItCloses)
{
    // Counts the visible save and open dialogs among the top-level widgets.
    auto openDialogs = [] {
        int lagre = 0, hente = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            lagre += dynamic_cast<LagreForm*>(w) && w->isVisible();
            hente += dynamic_cast<HenteForm*>(w) && w->isVisible();
        }
        return std::pair{lagre, hente};
    };
    main.Command(MenuCommand::Lagre)->trigger();
    // Triggering "Lagre" twice still shows one save dialog.
    main.Command(MenuCommand::Lagre)->trigger();
    main.Command(MenuCommand::Aapne)->trigger();
    EXPECT_EQ(openDialogs(), std::pair(1, 1));
    LagreForm* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lagre = dynamic_cast<LagreForm*>(w))
            first = lagre;
    ASSERT_NE(first, nullptr);
    first->LagreSom->setText("typed");
    first->AvbrytKnappen->click();
    DeleteClosedDialogs();
    // After cancelling, a new save dialog is made; its name box is empty, and the typed name was
    // never written.
    main.Command(MenuCommand::Lagre)->trigger();
    EXPECT_EQ(openDialogs(), std::pair(1, 1));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* lagre = dynamic_cast<LagreForm*>(w)) {
            EXPECT_TRUE(lagre->LagreSom->text().isEmpty());
        }
    }
    EXPECT_FALSE(QFile::exists("typed.tvk"));
}

}  // namespace
