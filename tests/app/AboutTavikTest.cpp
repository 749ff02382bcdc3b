// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItem.h"
#include "app/TavikWindow.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Collects the text of each action in the menu's order, so a comparison also checks the position
// of each item.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << action->text();
    return captions;
}

TEST(AboutTavik, ComesLastInHjelpemidler)
{
    // The whole list is compared in order, so a new item placed after "Om Tavik" would fail this
    // test, as would a renamed one.
    const TavikWindow window;
    EXPECT_EQ(Captions(Menu(window, QStringLiteral("Hjelpemidler"))), (QStringList{"Lommeregner'n", "Spesielle punkter", "Verditabell", "Tangent…",
                                                       "Derivert…", "Integral…", "Om Tavik"}));
}

TEST(AboutTavik, ShowsTheVersionTheLicenceWithoutWarrantyAndTheQtInUse)
{
    TavikWindow window;
    QStringList titles;
    QStringList texts;
    // Each message's text and title are caught instead of shown. The hook is cleared with an empty
    // callback at once after the trigger.
    InterceptMessages([&](const QString& text, const QString& title) {
        texts << text;
        titles << title;
    });
    MenuItem(Menu(window, QStringLiteral("Hjelpemidler")), QStringLiteral("Om Tavik"))->trigger();
    InterceptMessages({});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(titles.front(), QStringLiteral("Om Tavik"));
    const QString& text = texts.front();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Tavik " TAVIK_VERSION "\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GPL-3.0-or-later"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("uten noen form for garanti"))) << text.toStdString();
    // qVersion() gives the version of the Qt library loaded at run time, not the one the program
    // was built against.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Qt %1.").arg(QString::fromLatin1(qVersion())))) << text.toStdString();
}

}  // namespace
