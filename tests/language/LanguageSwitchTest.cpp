// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointsDialog.h"
#include "analysis/KeyPointsText.h"
#include "analysis/ValueTableDialog.h"
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "export/ExportDialog.h"
#include "files/GraphFiles.h"
#include "language/LanguageChoice.h"
#include "models/RegressionDialog.h"
#include "platform/Settings.h"
#include "widgets/Mnemonics.h"

#include "MenuItem.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets a fresh window. The destructor puts the interface back in Bokmål and removes the
// remembered language, so the next test starts from the Bokmål captions that its lookups depend
// on.
class LanguageSwitchTest : public testing::Test {
protected:
    ~LanguageSwitchTest() override
    {
        UseLanguage(Language::Bokmaal);
        // A null QVariant stands for "no choice remembered".
        // TheLanguageMenuSwitchesAndIsRemembered stores "en" here, and without this the choice
        // would carry over.
        KeepSettings({{QStringLiteral("language"), QVariant()}});
    }

    // The menus by their place in the menu bar, whose titles change with the language: Fil,
    // Innstillinger, Data, Hjelpemidler.
    QMenu* MenuAt(int place) const { return window.menuBar()->actions().at(place)->menu(); }
    // The indexes follow the menu bar's order. The wordings below list a fifth menu, which has no
    // helper here.
    QMenu* FileMenu() const { return MenuAt(0); }
    QMenu* SettingsMenu() const { return MenuAt(1); }
    QMenu* DataMenu() const { return MenuAt(2); }
    QMenu* ToolsMenu() const { return MenuAt(3); }

    // The titles keep their mnemonic ampersands, which is why the expected menus read
    // "&File|&Settings|…".
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QAction* menu : window.menuBar()->actions())
            titles << menu->text();
        return titles;
    }

    // The dialog a menu item shows.
    template <typename Dialog>
    Dialog& Open(QMenu* menu, const QString& caption)
    {
        // The item is looked up by its caption. Every call passes a Bokmål caption, so a dialog
        // must be opened before any switch. The first Dialog found among the window's children is
        // returned, so the item must have made that dialog as a child of the window.
        MenuItem(menu, caption)->trigger();
        return *window.findChild<Dialog*>();
    }

    // Matches the whole text exactly and returns null when no label carries it. The caller asserts
    // that the result is not null before reading its width.
    static const QLabel* Caption(const QWidget& dialog, const std::string& text)
    {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().toStdString() == text)
                return label;
        return nullptr;
    }

    TavikWindow window;
};

// One language's expected texts. The last two fields are plain UTF-8 arrays that are turned into
// QString, because the checks compare them as QString suffix and prefix.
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
    // Bokmål comes last, so the final pass also checks that switching back restores every caption.
    const Wording wordings[] = {
        {Language::English, "&File|&Settings|&Data|&Tools|&Edit", "Reset all", "Language", "Discard",
         "The file does not exist.", "Tavik version 0.97 (with improved"},
        {Language::Nynorsk, "&Fil|&Innstillingar|&Data|&Hjelpemiddel|&Rediger", "Tilbakestill alt", "Språk", "Gløym det",
         "Fila finst ikkje.", "Tavik versjon 0.97 (m/betra"},
        {Language::Bokmaal, "&Fil|&Innstillinger|&Data|&Hjelpemidler|&Rediger", "Tilbakestill alt", "Språk", "Glem det",
         "Filen finnes ikke.", "Tavik versjon 0.97 (m/forbedret"},
    };
    // A dialog made before the switches follows them too.
    Open<AkseInput>(SettingsMenu(), QStringLiteral("Aksene")).close();
    for (const Wording& w : wordings) {
        UseLanguage(w.language);
        EXPECT_EQ(MenuTitles().join(QLatin1Char('|')).toStdString(), w.menus);
        // The second item of the Settings menu is the reset item, and its last item is the
        // language submenu.
        EXPECT_EQ(SettingsMenu()->actions().at(1)->text().toStdString(), w.resetItem);
        EXPECT_EQ(SettingsMenu()->actions().last()->text().toStdString(), w.languageMenu);
        // The AkseInput dialog was opened and closed before the loop, so this checks that a dialog
        // that already exists is retranslated.
        EXPECT_EQ(WithoutMnemonic(window.findChild<AkseInput*>()->GlemKnappen->text()).toStdString(), w.forgetButton);
        // A message made after the switch speaks the new language too.
        const QString refusal = LoadGraphFile(window.graph(), QStringLiteral("/no/such/graph.tvk"));
        // Only the end of the refusal is compared, so whatever comes before the missing-file
        // sentence is not checked.
        EXPECT_TRUE(refusal.endsWith(QString::fromUtf8(w.missingFile))) << refusal.toStdString();
        // Only the start of the title is compared, so the rest of the title may differ between
        // languages.
        EXPECT_TRUE(window.windowTitle().startsWith(QString::fromUtf8(w.title))) << window.windowTitle().toStdString();
    }
}

TEST_F(LanguageSwitchTest, TheLanguageMenuSwitchesAndIsRemembered)
{
    // The language submenu is the last action of the Settings menu.
    QMenu* languages = SettingsMenu()->actions().last()->menu();
    ASSERT_NE(languages, nullptr);
    // This relies on the fixture's destructor having left Bokmål as the language of the previous
    // test.
    ASSERT_TRUE(MenuItem(languages, QStringLiteral("Bokmål"))->isChecked());
    MenuItem(languages, QStringLiteral("English"))->trigger();
    EXPECT_EQ(SettingsMenu()->title().toStdString(), "&Settings");
    // The choice is remembered as the code "en", the same kind of value StartLanguageTest stores
    // as "nn" or "nb".
    EXPECT_EQ(Setting(QStringLiteral("language")).toString().toStdString(), "en");
    EXPECT_EQ(ChosenLanguage(), Language::English);
    // The items behave as an exclusive group: checking English unchecks Bokmål.
    EXPECT_TRUE(MenuItem(languages, QStringLiteral("English"))->isChecked());
    EXPECT_FALSE(MenuItem(languages, QStringLiteral("Bokmål"))->isChecked());
    // The item is still found as "Nynorsk" with the interface in English, because the language
    // names are not translated.
    MenuItem(languages, QStringLiteral("Nynorsk"))->trigger();
    EXPECT_EQ(SettingsMenu()->title().toStdString(), "&Innstillingar");
    EXPECT_EQ(ChosenLanguage(), Language::Nynorsk);
}

struct DialogWording {
    Language language;
    std::string exportTitle;
    std::string svgItem;
    std::string drawAsG;
    std::string powerModel;
    std::string pointCount;
    std::string tooManyRows;
    std::string from;
    std::string keyPoints;
};

// Dialogs open while the language changes: a caption with a slot's name, a refusal with a number in
// it, a drop-down list's items, a caption's width and the special points' words follow.
TEST_F(LanguageSwitchTest, OpenDialogsFollow)
{
    // Sets f(x) = x^2 − 4, with zeros at −2 and 2 and a minimum at (0, −4). For i = 0 and 1 it
    // adds the points (1, 2) and (2, 4), which is why the regression reports 2 points.
    window.graph().Edit([](GraphContent& c) {
        c.functions[0].FavX = QStringLiteral("x^2-4");
        for (std::size_t i = 0; i < 2; ++i) {
            c.points[i].XPunkt = QString::number(i + 1);
            c.points[i].YPunkt = QString::number(2 * i + 2);
        }
    });
    window.Oppdater(Hva::alt);
    // All four dialogs are opened by their Bokmål captions, before the first switch, and stay open
    // through it.
    auto& exporter = Open<ExportDialog>(FileMenu(), QStringLiteral("Eksporter grafen…"));
    auto& regression = Open<RegressionDialog>(DataMenu(), QStringLiteral("Regresjon…"));
    auto& table = Open<ValueTableDialog>(ToolsMenu(), QStringLiteral("Verditabell"));
    // With a step of 0,0001 the table refuses with the "more than 10000 rows" message, whose
    // wording is then checked in each language.
    table.Steg->setText(QStringLiteral("0,0001"));
    auto& points = Open<KeyPointsDialog>(ToolsMenu(), QStringLiteral("Spesielle punkter"));
    // The special points are found in the background. This waits up to a minute for the search to
    // end before reading the list.
    ASSERT_TRUE(QTest::qWaitFor([&points] { return !points.Searching(); }, 60000));
    const QString list = points.List->toPlainText();
    // The Bokmål list is kept as found here and used as the Bokmål row's expectation, so the last
    // pass checks that the list reads exactly as it first did.
    ASSERT_TRUE(list.startsWith(QStringLiteral("f\tnullpunkt\t-2\t0\n"))) << list.toStdString();
    const DialogWording wordings[] = {
        {Language::English, "Export graph", "SVG drawing (.svg)", "Draw as g(x)", "Power", "Points: 2",
         "The step gives more than 10000 rows.", "From", "f\tzero\t-2\t0\nf\tzero\t2\t0\nf\tminimum\t0\t-4\n"},
        {Language::Nynorsk, "Eksporter grafen", "SVG-teikning (.svg)", "Teikn som g(x)", "Potens", "Punkt: 2",
         "Steget gir meir enn 10000 rader.", "Frå", "f\tnullpunkt\t-2\t0\nf\tnullpunkt\t2\t0\nf\tbotnpunkt\t0\t-4\n"},
        {Language::Bokmaal, "Eksporter grafen", "SVG-tegning (.svg)", "Tegn som g(x)", "Potens", "Punkter: 2",
         "Steget gir mer enn 10000 rader.", "Fra", list.toStdString()},
    };
    for (const DialogWording& w : wordings) {
        UseLanguage(w.language);
        // Delivers events still queued after the switch before the captions are read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(exporter.windowTitle().toStdString(), w.exportTitle);
        // Index 1 is the second entry of the export format drop-down.
        EXPECT_EQ(exporter.Format->itemText(1).toStdString(), w.svgItem);
        // A button's caption reads as written, whichever letter it has underlined.
        EXPECT_EQ(WithoutMnemonic(regression.DrawAs[1]->text()).toStdString(), w.drawAsG);
        EXPECT_EQ(WithoutMnemonic(regression.Models[3]->text()).toStdString(), w.powerModel);
        // Section 2 is the third line of the result, after the equation and R² lines: for example
        // "Punkter: 2".
        EXPECT_EQ(regression.Result->text().section(QLatin1Char('\n'), 2).toStdString(), w.pointCount);
        EXPECT_EQ(table.Message->text().toStdString(), w.tooManyRows);
        // A caption placed by itself grows with a longer word instead of being cut off.
        const QLabel* from = Caption(table, w.from);
        ASSERT_NE(from, nullptr) << w.from;
        // Compares the label's width with its size hint, which fails if the longer English "From"
        // were cut off.
        EXPECT_EQ(from->width(), from->sizeHint().width()) << w.from;
        // Called again on each pass before the special points' list is read in the new language.
        window.Oppdater(Hva::alt);
        EXPECT_EQ(points.List->toPlainText().toStdString(), w.keyPoints);
    }
}

}  // namespace

// The special points' dialog and its clipboard speak the interface's language; the command line's
// lines keep their Bokmål words, which scripts read.
TEST_F(LanguageSwitchTest, TheSpecialPointsSpeakTheInterfacesLanguageAndTheCommandLineBokmaal)
{
    const KeyPoint points[] = {{QStringLiteral("f"), PointKind::Bunnpunkt, 2, std::nullopt, 0, Colours::Red},
                               {QStringLiteral("f og g"), PointKind::Skjaeringspunkt, 1, std::nullopt, 1, Colours::Red}};
    const struct {
        Language language;
        const char* shown;
    } cases[] = {
        {Language::English, "f\tminimum\t2\t0\nf and g\tintersection\t1\t1\n"},
        {Language::Nynorsk, "f\tbotnpunkt\t2\t0\nf og g\tskjeringspunkt\t1\t1\n"},
        {Language::Bokmaal, "f\tbunnpunkt\t2\t0\nf og g\tskjæringspunkt\t1\t1\n"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        // With PointWords::Interface the words follow the current language, and even the joined
        // name "f og g" becomes "f and g" in English. Without it the text stays Bokmål whatever
        // the language.
        EXPECT_EQ(KeyPointsText(points, 2, PointWords::Interface).toStdString(), c.shown);
        EXPECT_EQ(KeyPointsText(points, 2).toStdString(), "f\tbunnpunkt\t2\t0\nf og g\tskjæringspunkt\t1\t1\n");
    }
}
