// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the history and the file: "Rediger" with "Angre" and "Gjør om" naming their
// step and taking their keys, the note when Ctrl+Z switches "Rask zoom", and the title.
#include "WindowTesting.h"

#include "graph/Graph.h"
#include "window/WindowTitle.h"

#include <QLabel>
#include <QMenuBar>
#include <QTest>

namespace {

class EditMenuTest : public testing::Test {
protected:
    EditMenuTest()
    {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // EditItem takes the last menu on the bar, which the next test expects to be "&Rediger", and
    // returns the item at the given place in it: 0 is the undo item and 1 the redo item. QList::at
    // does no range check, so the place must exist.
    QAction* EditItem(int place) { return w.menuBar()->actions().last()->menu()->actions().at(place); }

    // Members are built before the constructor body runs, so the window already exists when
    // activateWindow is called on it.
    ShownWindow w;
};

// The history starts empty, so undo is disabled. After one edit its text names the step. Each of
// the four shortcuts is then pressed in turn, undo and redo alternating, so that every key has a
// step to act on.
TEST_F(EditMenuTest, AngreAndGjoerOmNameTheirStepAndTakeTheirKeys)
{
    EXPECT_EQ(w.menuBar()->actions().last()->text(), QStringLiteral("&Rediger"));
    QAction* undo = EditItem(0);
    QAction* redo = EditItem(1);
    EXPECT_EQ(undo->text(), QStringLiteral("Angre"));
    EXPECT_FALSE(undo->isEnabled());
    // QList comparison is ordered, so Alt+Backspace must come first and Ctrl+Alt+Z second.
    EXPECT_EQ(undo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Alt+Backspace")),
                                                      QKeySequence(QStringLiteral("Ctrl+Alt+Z"))}));
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                      QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // One Edit call is one step in the history; the expected text names it after f(x), the
    // function in slot 0.
    w.graph().Edit([](GraphContent& c) { c.functions[0].FavX = QStringLiteral("x^2"); });
    EXPECT_EQ(undo->text(), QStringLiteral("Angre tegning av f(x)"));
    // Alt+Backspace undoes the edit, and slot 0's FavX is empty again.
    QTest::keyClick(&w, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_TRUE(w.graph().Slot(0).FavX.isEmpty());
    EXPECT_EQ(redo->text(), QStringLiteral("Gjør om tegning av f(x)"));
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.graph().Slot(0).FavX, QStringLiteral("x^2"));
    // The second undo key has Alt added to Ctrl+Z, because plain Ctrl+Z belongs to "Rask zoom", as
    // the next test checks.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(w.graph().Slot(0).FavX.isEmpty());
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.graph().Slot(0).FavX, QStringLiteral("x^2"));
    // The reset is a step of its own, named "Tilbakestill alt". Undoing it brings back the x^2
    // that it cleared.
    MenuItem(w, QStringLiteral("Tilbakestill alt")).trigger();
    EXPECT_EQ(undo->text(), QStringLiteral("Angre Tilbakestill alt"));
    undo->trigger();
    EXPECT_EQ(w.graph().Slot(0).FavX, QStringLiteral("x^2"));
}

// Plain Ctrl+Z switches QuickZoom and leaves the document alone. A note over the graph says which
// way it switched and which key undoes. A second press switches back and rewrites the same note.
TEST_F(EditMenuTest, CtrlZStaysRaskZoomAndANoteSaysWhichWayAndWhereUndoIs)
{
    w.graph().Edit([](GraphContent& c) { c.functions[0].FavX = QStringLiteral("x^2"); });
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(w.graph().QuickZoom());
    EXPECT_EQ(w.graph().Slot(0).FavX, QStringLiteral("x^2")) << "Ctrl+Z undoes nothing";
    const QLabel& note = Named<QLabel>(w, QStringLiteral("NoteOverGraph"));
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), QStringLiteral("Rask zoom er slått av. Angre er Alt+Backspace."));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(note.text(), QStringLiteral("Rask zoom er slått på. Angre er Alt+Backspace."));
    // qWaitFor keeps processing events for up to 8000 ms, so a timer in the window can hide the
    // note. The check fails if the note is still visible after that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !note.isVisible(); }, 8000)) << "the note goes by itself";
}

// With no file and no change only the program's title is shown. A change alone shows "Uten navn*".
// With a file only the last part of its path is shown, with a star when modified. The en dash and
// the program's title follow in each case.
TEST(WindowTitle, TheProgramsTitleUntilThereIsAFileOrAChange)
{
    const QString title = QStringLiteral("Tavik versjon 0.97");
    struct Case {
        const char* file;
        bool modified;
        const char* shown;
    };
    const Case cases[] = {
        {"", false, "Tavik versjon 0.97"},
        {"", true, "Uten navn* – Tavik versjon 0.97"},
        {"/home/elev/graf.tvk", false, "graf.tvk – Tavik versjon 0.97"},
        {"/home/elev/graf.tvk", true, "graf.tvk* – Tavik versjon 0.97"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowTitle(title, QString::fromUtf8(c.file), c.modified).toStdString(), c.shown);
}

}  // namespace

namespace {

// Alt and a menu's first letter open it, as in every desktop program.
TEST_F(EditMenuTest, AltAndTheFirstLetterOpenEachMenu)
{
    // The titles are joined with '|' so that one comparison checks both their order and their
    // texts. EditItem depends on "&Rediger" being last.
    QStringList titles;
    for (const QAction* menu : w.menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles.join(QLatin1Char('|')).toStdString(), "&Fil|&Innstillinger|&Data|&Hjelpemidler|&Rediger");
    // The & in "&Fil" makes F its mnemonic. The menu pops up through the event loop, so the check
    // waits up to 2000 ms for it.
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return w.menuBar()->actions().first()->menu()->isVisible(); }, 2000));
    // The popup is closed before the fixture's window is destroyed.
    w.menuBar()->actions().first()->menu()->close();
}

}  // namespace
