// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ConnectExport.h"
#include "export/ExportDialog.h"
#include "export/ReadPicture.h"
#include "graph/Graph.h"
#include "print/ConnectPrinting.h"
#include "widgets/MessageBox.h"
#include "SmallDisk.h"

#include "app/TavikWindow.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/XYInput.h"
#include "export/ExportDialog.h"
#include "export/ReadPicture.h"
#include "widgets/MessageBox.h"
#include "platform/Settings.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Centimetres in an inch; the size checks below turn a box in cm into pixels by dividing by this
// and multiplying by the dpi.
constexpr double CmPerInch = 2.54;

// Turns dots per inch into the whole dots per metre a PNG stores, rounded to the nearest: 300 dpi
// is 300 / 0.0254 = 11811.02, so 11811.
int DotsPerMetre(int dpi)
{
    return static_cast<int>(std::lround(dpi / 0.0254));
}

// The main window with printing and export and f(x) = x, the export's settings cleared (they are the
// run's own, in the folder the test main gives it: the test processes ctest runs side by side never
// share them), and the messages collected instead of shown.
class ExportWindowTest : public testing::Test {
protected:
    ExportWindowTest()
    {
        // Removing the file before the window reads it makes every test start from the dialog's
        // defaults, whatever an earlier test kept.
        QFile::remove(SettingsFileName());
        // Messages are appended to the list instead of being shown, so a test can count them and
        // check their text; the second argument is ignored.
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        // Item and OpenDialog find the window's actions by caption among its children, so both
        // connections are made before any test triggers one.
        ConnectPrinting(main);
        ConnectExport(main);
        // Gives the first function the formula x, so the copied and exported pictures have a curve
        // to draw.
        main.graph().Edit([](GraphContent& c) { c.functions[0].FavX = QStringLiteral("x"); });
    }
    ~ExportWindowTest() override
    {
        // The interceptor is cleared in the destructor body, which runs before the members go, so
        // no message reaches the lambda that captures this and the list.
        InterceptMessages({});
        // Removes the file the test's choices were kept in, so they cannot reach the next test in
        // the same process.
        QFile::remove(SettingsFileName());
    }

    // Matches the caption exactly, ellipsis included; an unknown caption records a failure naming
    // it and returns null.
    QAction* Item(const QString& caption) const
    {
        for (QAction* action : main.findChildren<QAction*>())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    // Opens the dialog through its menu item and looks it up among the window's children; when
    // none is found, a failure is recorded.
    ExportDialog& OpenDialog()
    {
        Item(QStringLiteral("Eksporter grafen…"))->trigger();
        ExportDialog* dialog = main.findChild<ExportDialog*>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    // With no clipboard data or no PNG form the image is null, which the Ctrl+C test uses to tell
    // that the graph was not copied.
    static QImage ClipboardPng()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? QImage::fromData(data->data(QStringLiteral("image/png")), "PNG") : QImage();
    }

    Hovedvindu main;
    // The folder for the files a test writes; QTemporaryDir removes it with its contents when the
    // fixture is destroyed.
    QTemporaryDir folder;
    // The text of each intercepted message, in order; a test clears it where each case needs its
    // own count.
    QStringList messages;
};

TEST_F(ExportWindowTest, CopyPutsThePictureOnTheClipboardAsPngAndSvg)
{
    // The settings file must lie under XDG_CONFIG_HOME, the run's own folder, so removing it
    // touches no other run's settings.
    EXPECT_TRUE(SettingsFileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")))
        << SettingsFileName().toStdString();
    // Clearing first means the checks below see only what the copy action put there.
    QGuiApplication::clipboard()->clear();
    Item(QStringLiteral("Kopier grafen"))->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    // Before any export: a box of 16 cm at 300 dpi, with the margins for the labels, that fits a
    // text column of 17 cm.
    const QImage png = ClipboardPng();
    // The box of 16 cm at 300 dpi is 16 / 2.54 * 300 ≈ 1889.8 pixels and 17 cm ≈ 2007.9, so the
    // width must exceed the bare box and fit the column.
    EXPECT_EQ(png.dotsPerMeterX(), DotsPerMetre(300));
    EXPECT_GT(png.width(), 16 / CmPerInch * 300);
    EXPECT_LE(png.width(), 17 / CmPerInch * 300);
    // The SVG form states its size on the root element, which RenderSvg reads.
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg width=\""));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExportWindowTest, CtrlCCopiesTheGraphUnlessATextBoxHasTheFocus)
{
    // The key click must reach the focused widget in an active window, so the test waits for the
    // window to become active and stops if it never does.
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // The line edit is owned by the window; with all its text selected, Ctrl+C in it copies "abc"
    // as plain text.
    auto* box = new QLineEdit(QStringLiteral("abc"), &main);
    box->show();
    box->selectAll();
    box->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    // No PNG on the clipboard shows that the graph copy did not run as well.
    EXPECT_TRUE(ClipboardPng().isNull());

    // With the focus on the graph view, the same key copies the graph.
    main.graphView()->setFocus();
    QTest::keyClick(main.graphView(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(ClipboardPng().isNull());
}

TEST_F(ExportWindowTest, TheDialogWritesTheFileAndKeepsItsChoicesForItselfAndTheCopy)
{
    ExportDialog& d = OpenDialog();
    EXPECT_EQ(d.Width->text(), QStringLiteral("16"));
    // The dialog writes its lengths with a decimal comma.
    EXPECT_EQ(d.Height->text(), QStringLiteral("11,3"));
    EXPECT_EQ(d.Resolution->text(), QStringLiteral("300"));
    EXPECT_TRUE(d.Farger->isChecked());
    // New choices, also with decimal commas, exported to a file name given without a suffix.
    d.Width->setText(QStringLiteral("12,5"));
    d.Height->setText(QStringLiteral("8"));
    d.Resolution->setText(QStringLiteral("150"));
    d.Farger->setChecked(false);
    d.File->setText(folder.filePath(QStringLiteral("bilde")));
    d.ExportButton->click();
    // Joining the messages into the failure output shows what an export reported.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // The PNG suffix is added to the name given without one.
    const QString written = folder.filePath(QStringLiteral("bilde.png"));
    const QImage png(written);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.dotsPerMeterX(), DotsPerMetre(150));
    // 12,5 cm at 150 dpi is 12.5 / 2.54 * 150 ≈ 738.2 pixels; the bound of 13,5 cm (≈ 797.2)
    // leaves room for the margins of the labels.
    EXPECT_GT(png.width(), 12.5 / CmPerInch * 150);
    EXPECT_LT(png.width(), 13.5 / CmPerInch * 150);
    // In black: f(x) = x is drawn, and nothing is drawn in a colour.
    bool coloured = false;
    // A pixel with HSV saturation above 40 of 255 counts as coloured; the grey edges of smoothed
    // black lines have hardly any saturation, so they do not.
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            coloured = coloured || QColor(png.pixel(x, y)).hsvSaturation() > 40;
    EXPECT_FALSE(coloured);

    // The dialog is gone; a new one shows what was chosen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only once the deferred deletions above are dispatched is the closed dialog gone from the
    // window's children, so OpenDialog below can only find a new one.
    EXPECT_EQ(main.findChild<ExportDialog*>(), nullptr);
    ExportDialog& again = OpenDialog();
    EXPECT_EQ(again.Width->text(), QStringLiteral("12,5"));
    EXPECT_EQ(again.Height->text(), QStringLiteral("8"));
    EXPECT_EQ(again.Resolution->text(), QStringLiteral("150"));
    EXPECT_FALSE(again.Farger->isChecked());
    // Compared with forward slashes, since the field may show the platform's native separators.
    EXPECT_EQ(QDir::fromNativeSeparators(again.File->text()), written);
    // The second format, SVG by the suffix it gives, swaps the suffix of the kept name and turns
    // off the resolution, which a vector file does not use.
    again.Format->setCurrentIndex(1);
    EXPECT_EQ(QDir::fromNativeSeparators(again.File->text()), folder.filePath(QStringLiteral("bilde.svg")));
    EXPECT_FALSE(again.Resolution->isEnabled());

    // The copy also takes the kept choices: 150 dpi and narrower than 13,5 cm at that resolution.
    Item(QStringLiteral("Kopier grafen"))->trigger();
    EXPECT_EQ(ClipboardPng().dotsPerMeterX(), DotsPerMetre(150));
    EXPECT_LT(ClipboardPng().width(), 13.5 / CmPerInch * 150);
}

TEST_F(ExportWindowTest, TheDialogNamesWhatItCannotUseAndWritesNothing)
{
    // Each case spoils one input and names the part of the message that must say which.
    struct Case {
        QString width, dpi, file, says;
    };
    const QString file = folder.filePath(QStringLiteral("bilde.png"));
    // In order: a width that is no number, a width of zero, a resolution of zero, no file, and a
    // file in a folder that does not exist.
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("300"), file, QStringLiteral("Bredden og høyden")},
        {QStringLiteral("0"), QStringLiteral("300"), file, QStringLiteral("Bredden og høyden")},
        {QStringLiteral("12"), QStringLiteral("0"), file, QStringLiteral("Oppløsningen")},
        {QStringLiteral("12"), QStringLiteral("300"), QString(), QStringLiteral("Velg filen")},
        {QStringLiteral("12"), QStringLiteral("300"), folder.filePath(QStringLiteral("mangler/bilde.png")),
         QStringLiteral("Kan ikke skrive")},
    };
    ExportDialog& d = OpenDialog();
    // Shown so that each case can check the dialog stays open after the refused export.
    d.show();
    for (const Case& c : cases) {
        messages.clear();
        d.Width->setText(c.width);
        d.Resolution->setText(c.dpi);
        d.File->setText(c.file);
        d.ExportButton->click();
        // Exactly one message per case; the width in the failure output tells which case it was.
        ASSERT_EQ(messages.size(), 1) << c.width.toStdString();
        EXPECT_TRUE(messages.front().contains(c.says)) << messages.front().toStdString();
        EXPECT_TRUE(d.isVisible());
        // The folder stays empty, so no case wrote a file, not even part of one.
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

// A full disk where the test may mount one; elsewhere the writer's failure is injected.
TEST_F(ExportWindowTest, OnAFullDiskTheDialogStaysOpenAndTheOldPictureAsItWas)
{
    const FullDisk disk(folder.path());
    const QString file = disk.Path(QStringLiteral("bilde.png"));
    QFile old(file);
    // The old picture is written before Fill, while there is still room for it.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("et gammelt bilde");
    old.close();
    disk.Fill();
    ExportDialog& d = OpenDialog();
    d.show();
    d.File->setText(file);
    d.ExportButton->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains("Disken er full.")) << messages.front().toStdString();
    EXPECT_TRUE(d.isVisible());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old contents are unchanged, so the failed export neither truncated nor replaced the
    // file.
    EXPECT_EQ(old.readAll(), "et gammelt bilde");
    // A failed export keeps no file name.
    EXPECT_FALSE(Setting(QStringLiteral("eksport/fil")).isValid());
}

// Kept choices out of range, as a hand-edited settings file may hold, give the defaults.
TEST_F(ExportWindowTest, KeptChoicesOutOfRangeGiveTheDefaults)
{
    // A resolution of 10^12, a negative width, a height of 1e300, a colour choice that is no
    // boolean and an unknown format are each replaced by its own default.
    KeepSettings({{QStringLiteral("eksport/dpi"), QStringLiteral("1000000000000")},
                  {QStringLiteral("eksport/bredde"), QStringLiteral("-5")},
                  {QStringLiteral("eksport/hoyde"), QStringLiteral("1e300")},
                  {QStringLiteral("eksport/farger"), QStringLiteral("kanskje")},
                  {QStringLiteral("eksport/format"), QStringLiteral("exe")}});
    ExportDialog& d = OpenDialog();
    EXPECT_EQ(d.Resolution->text(), QStringLiteral("300"));
    EXPECT_EQ(d.Width->text(), QStringLiteral("16"));
    EXPECT_EQ(d.Height->text(), QStringLiteral("11,3"));
    EXPECT_TRUE(d.Farger->isChecked());
    // Index 0 is the format whose files end in .png, as the earlier test shows.
    EXPECT_EQ(d.Format->currentIndex(), 0);
}

TEST_F(ExportWindowTest, ThePictureTakesTheScreenColoursOrBlackAndTheLabelsShown)
{
    // A green curve, point 3 at (2, 1,5) and labels on give the picture a coloured curve, a
    // caption and a formula label.
    main.graph().Edit([](GraphContent& c) {
        c.functions[0].FillColor = Colours::Green;
        c.points[3].XPunkt = QStringLiteral("2");
        c.points[3].YPunkt = QStringLiteral("1,5");
        c.Etiketter = true;
    });
    // A 10 by 8 cm box at 300 dpi with colours; the lambda captures it by reference, so the change
    // to colours below reaches the second read.
    PictureChoice choice{10, 8, 300, true};
    // The check reports a QString alternative from WindowPicture before std::get, which would
    // throw on it.
    const auto read = [this, &choice] {
        const std::variant<PictureSource, QString> source = WindowPicture(main);
        EXPECT_TRUE(std::holds_alternative<PictureSource>(source));
        return std::get<Printout>(ReadPicture(std::get<PictureSource>(source), choice));
    };
    const Printout coloured = read();
    // With colours the picture takes the screen's colours: the axis and grid lines and the curve's
    // own fill colour.
    EXPECT_EQ(coloured.settings.xAxis.colour, Colours::AxisLines);
    EXPECT_EQ(coloured.settings.vertical.colour, Colours::GridLines);
    EXPECT_EQ(coloured.settings.curves[0].colour, Colours::Green);
    EXPECT_EQ(coloured.settings.widthCm, 10);
    ASSERT_TRUE(coloured.labels);
    // The caption is built from the typed coordinates, decimal comma and all; point 4 has none, so
    // its caption is empty.
    EXPECT_EQ(coloured.labels->points[3], QStringLiteral("(2 , 1,5)"));
    EXPECT_TRUE(coloured.labels->points[4].isEmpty());
    // Only function 0 has a formula, so there is one formula label, in slot 0.
    ASSERT_EQ(coloured.labels->formulas.size(), 1u);
    EXPECT_EQ(coloured.labels->formulas[0].slot, 0);
    EXPECT_EQ(coloured.labels->formulas[0].text, QStringLiteral("x"));

    // The second read: black, with the graph's labels turned off.
    choice.colours = false;
    main.graph().Edit([](GraphContent& c) { c.Etiketter = false; });
    const Printout black = read();
    // In black each listed line is black, curve 2 among them, though it has no formula.
    for (const PrintLine& line : {black.settings.xAxis, black.settings.yAxis, black.settings.horizontal,
                                  black.settings.vertical, black.settings.curves[0], black.settings.curves[2]})
        EXPECT_EQ(line.colour, Colours::Black);
    // With Etiketter off only the formula labels go; the point captions stay.
    ASSERT_TRUE(black.labels);
    EXPECT_TRUE(black.labels->formulas.empty());
    EXPECT_EQ(black.labels->points[3], QStringLiteral("(2 , 1,5)"));
}

}  // namespace
