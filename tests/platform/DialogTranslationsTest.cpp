// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogTranslations.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The captions the file chooser should show in one language; & marks the shortcut letter that Qt
// keeps in the text.
struct ChooserWording {
    const char* language;
    const char* fileName;
    const char* lookIn;
    const char* save;
    const char* cancel;
    const char* folder;  // null where Qt's own translation lacks the file type names
};

class DialogTranslationsTest : public testing::TestWithParam<ChooserWording> {};

TEST_P(DialogTranslationsTest, QtsFileChooserSpeaksTheLanguage)
{
    const ChooserWording& w = GetParam();
    QTranslator translator;
    // The translator is installed before the dialog is built, so the dialog's texts are set from
    // it at construction.
    ASSERT_TRUE(LoadQtDialogTexts(translator, QString::fromLatin1(w.language)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QFileDialog chooser(nullptr, QStringLiteral("Lagre"), QString(), QStringLiteral("PDF-fil (*.pdf)"));
    // Qt's own dialog is used so its labels and buttons exist as child widgets to search.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode makes the accept button read Save rather than Open.
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QLabel* label : chooser.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : chooser.findChildren<QPushButton*>())
        texts << button->text();
    for (const char* wanted : {w.fileName, w.lookIn, w.save, w.cancel})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(wanted)))
            << wanted << " in " << texts.join(QLatin1Char('|')).toStdString();
    // Checks the folder type name the icon provider gives for the temporary directory, where the
    // language's translation has one.
    if (w.folder != nullptr) {
        EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())).toStdString(), w.folder);
    }
}

// Bokmål from the program's own file, Nynorsk from Qt's (qt6-translations-l10n).
INSTANTIATE_TEST_SUITE_P(Languages, DialogTranslationsTest,
                         testing::Values(ChooserWording{"nb", "Fil&navn:", "Se i:", "&Lagre", "Avbryt", "Mappe"},
                                         ChooserWording{"nn", "Fil&namn:", "Leit i:", "&Lagra", "Avbryt", nullptr}));

}  // namespace
