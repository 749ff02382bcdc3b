// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and a letter press every button and check box of every dialog: each caption has a letter
// underlined, a different one in each dialog, and the caption reads as written.
#include "ProgramDialogs.h"

#include "app/TavikWindow.h"
#include "print/PrintJob.h"
#include "widgets/MessageBox.h"
#include "widgets/Mnemonics.h"
#include "widgets/Question.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Takes the shortcut events a button receives instead of letting it act on them.
class ShortcutCatcher : public QObject {
public:
    QAbstractButton* pressed = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        pressed = static_cast<QAbstractButton*>(watched);
        return true;
    }
};

// Checks the marks of the shown window's buttons, then presses Alt and each letter.
void ExpectMnemonics(QWidget& window, const QString& what)
{
    SCOPED_TRACE(what.toStdString());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ShortcutCatcher catcher;
    std::map<int, QAbstractButton*> byKey;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        EXPECT_FALSE(mnemonic.isEmpty()) << button->text().toStdString() << " has no letter";
        EXPECT_EQ(button->text().count(QLatin1Char('&')), 1) << button->text().toStdString();
        if (mnemonic.isEmpty())
            continue;
        const auto [other, added] = byKey.emplace(mnemonic[0].toCombined(), button);
        EXPECT_TRUE(added) << button->text().toStdString() << " shares its letter with "
                           << other->second->text().toStdString();
        if (button->isEnabled())  // a disabled button takes no shortcut until it is enabled
            button->installEventFilter(&catcher);
        else
            byKey.erase(mnemonic[0].toCombined());
    }
    EXPECT_FALSE(byKey.empty());
    for (const auto& [key, button] : byKey) {
        catcher.pressed = nullptr;
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(window.windowHandle(), combination.key(), combination.keyboardModifiers());
        EXPECT_EQ(catcher.pressed, button) << QKeySequence(key).toString().toStdString() << " for "
                                           << button->text().toStdString();
    }
}

}  // namespace

TEST(Mnemonics, EveryButtonOfEveryDialogHasALetterOfItsOwnThatPressesIt)
{
    InterceptMessages([](const QString&, const QString&) {});
    InjectPrinterLookup([] { return QPrinterInfo(); });
    for (const DialogOpening& opening : ProgramDialogs) {
        TavikWindow window;
        window.show();
        QDialog* dialog = OpenDialog(window, opening);
        ASSERT_NE(dialog, nullptr) << opening.item;
        ExpectMnemonics(*dialog, QString::fromUtf8(opening.item));
    }
    InjectPrinterLookup({});
    InterceptMessages({});
}

TEST(Mnemonics, AQuestionsButtonsHaveLettersOfTheirOwn)
{
    const auto box = MakeMessageBox(nullptr, QStringLiteral("Vil du lagre endringene?"), QStringLiteral("Tavik"));
    box->setStandardButtons(QMessageBox::NoButton);
    for (const char* caption : {"Lagre", "Forkast", "Avbryt"})
        box->addButton(QString::fromUtf8(caption), QMessageBox::AcceptRole);
    box->show();
    ExpectMnemonics(*box, QStringLiteral("a question"));
}

// The letters chosen: a word's first letter while one is free, else another free letter, the
// shortest captions choosing first, none when every letter is taken; a caption's own mark is kept;
// "&&" stays an ampersand.
TEST(Mnemonics, LettersAreChosenFromTheWordsFirstLetters)
{
    struct Case {
        std::vector<const char*> captions;
        std::vector<const char*> marked;
    };
    const Case cases[] = {
        {{"Glem det", "Tegn"}, {"&Glem det", "&Tegn"}},
        {{"Hele aksen", "Hele aksen", "Hele aksen"}, {"&Hele aksen", "Hele &aksen", "H&ele aksen"}},
        {{"Ramme", "Rask", "Rad"}, {"R&amme", "Ra&sk", "&Rad"}},
        {{"Hele aksen", "Rad", "Hele aksen", "Rad", "Hele aksen", "Rad"},
         {"&Hele aksen", "&Rad", "H&ele aksen", "R&ad", "He&le aksen", "Ra&d"}},
        {{"Lagre", "Forkast", "&Avbryt", "Alle lik"}, {"&Lagre", "&Forkast", "&Avbryt", "All&e lik"}},
        {{"Kopier && lim", "Kutt"}, {"Kopier && &lim", "&Kutt"}},
        {{"1. akse", "2. akse"}, {"&1. akse", "&2. akse"}},
        {{"OK", "OK", "K"}, {"&OK", "OK", "&K"}},
    };
    for (const Case& c : cases) {
        QWidget window;
        std::vector<QPushButton*> buttons;
        for (const char* caption : c.captions)
            buttons.push_back(new QPushButton(QString::fromUtf8(caption), &window));
        GiveMnemonics(window);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(c.marked[i])) << c.captions[i];
            EXPECT_EQ(WithoutMnemonic(buttons[i]->text()), WithoutMnemonic(QString::fromUtf8(c.captions[i])));
        }
    }
}

TEST(Mnemonics, ShowingTheWindowAgainKeepsTheLetters)
{
    QWidget window;
    auto* draw = new QPushButton(QStringLiteral("Tegn"), &window);
    auto* wholeAxis = new QPushButton(QStringLiteral("Tilbake"), &window);
    KeepMnemonics(window);
    window.show();
    window.hide();
    window.show();
    EXPECT_EQ(draw->text(), QStringLiteral("&Tegn"));
    EXPECT_EQ(wholeAxis->text(), QStringLiteral("T&ilbake"));
}
