#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "files/GraphFiles.h"
#include "language/LanguageChoice.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

#include <string>

namespace {

class LanguageSwitchTest : public testing::Test {
protected:
    ~LanguageSwitchTest() override
    {
        UseLanguage(Language::Bokmaal);
        QSettings().remove(QStringLiteral("language"));
    }

    QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QAction* menu : window.menuBar()->actions())
            titles << menu->text();
        return titles;
    }

    QAction* Item(QMenu* menu, const QString& caption) const
    {
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    TavikWindow window;
};

struct Wording {
    Language language;
    std::string menus;
    std::string resetItem;
    std::string languageMenu;
    std::string forgetButton;
    const char* missingFile;
    const char* title;
};

TEST_F(LanguageSwitchTest, EveryCaptionFollowsAtOnceAndBack)
{
    const Wording wordings[] = {
        {Language::English, "File|Settings|Data|Tools", "Reset all", "Language", "Forget it",
         "The file does not exist.", "Tavik version 0.97 (with improved"},
        {Language::Nynorsk, "Fil|Innstillingar|Data|Hjelpemiddel", "Tilbakestill alt", "Språk", "Gløym det",
         "Fila finst ikkje.", "Tavik versjon 0.97 (m/betra"},
        {Language::Bokmaal, "Fil|Innstillinger|Data|Hjelpemidler", "Tilbakestill alt", "Språk", "Glem det",
         "Filen finnes ikke.", "Tavik versjon 0.97 (m/forbedret"},
    };
    for (const Wording& w : wordings) {
        UseLanguage(w.language);
        EXPECT_EQ(MenuTitles().join(QLatin1Char('|')).toStdString(), w.menus);
        EXPECT_EQ(window.SettingsMenu->actions().at(1)->text().toStdString(), w.resetItem);
        EXPECT_EQ(window.SettingsMenu->actions().last()->text().toStdString(), w.languageMenu);
        EXPECT_EQ(window.akseInput().GlemKnappen->text().toStdString(), w.forgetButton);
        // A message made after the switch speaks the new language too.
        const QString refusal = LoadGraphFile(window, QStringLiteral("/no/such/graph.tvk"));
        EXPECT_TRUE(refusal.endsWith(QString::fromUtf8(w.missingFile))) << refusal.toStdString();
        EXPECT_TRUE(window.windowTitle().startsWith(QString::fromUtf8(w.title))) << window.windowTitle().toStdString();
    }
}

TEST_F(LanguageSwitchTest, TheLanguageMenuSwitchesAndIsRemembered)
{
    QMenu* languages = window.SettingsMenu->actions().last()->menu();
    ASSERT_NE(languages, nullptr);
    ASSERT_TRUE(Item(languages, QStringLiteral("Bokmål"))->isChecked());
    Item(languages, QStringLiteral("English"))->trigger();
    EXPECT_EQ(window.SettingsMenu->title().toStdString(), "Settings");
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString().toStdString(), "en");
    EXPECT_EQ(ChosenLanguage(), Language::English);
    EXPECT_TRUE(Item(languages, QStringLiteral("English"))->isChecked());
    EXPECT_FALSE(Item(languages, QStringLiteral("Bokmål"))->isChecked());
    Item(languages, QStringLiteral("Nynorsk"))->trigger();
    EXPECT_EQ(window.SettingsMenu->title().toStdString(), "Innstillingar");
    EXPECT_EQ(ChosenLanguage(), Language::Nynorsk);
}

}  // namespace
