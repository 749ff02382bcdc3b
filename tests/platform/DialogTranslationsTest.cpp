#include "platform/DialogTranslations.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(DialogTranslationsTest, QtsFileChooserSpeaksBokmaal)
{
    ASSERT_TRUE(TranslateQtDialogs(*QCoreApplication::instance()));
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
