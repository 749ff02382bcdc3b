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

TEST(DialogTranslationsTest, QtsFileChooserSpeaksBokmaal)
{
    QTranslator translator;
    ASSERT_TRUE(LoadQtDialogTexts(translator, QStringLiteral("nb")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QFileDialog chooser(nullptr, QStringLiteral("Lagre"), QString(), QStringLiteral("PDF-fil (*.pdf)"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QLabel* label : chooser.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : chooser.findChildren<QPushButton*>())
        texts << button->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Fil&navn:"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Se i:"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Lagre"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Avbryt"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Mappe"));
}

}  // namespace
