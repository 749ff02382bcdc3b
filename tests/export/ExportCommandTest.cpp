// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMeasure.h"
#include "RunTavik.h"
#include "export/ConnectExport.h"
#include "export/ExportDialog.h"
#include "files/GraphFiles.h"
#include "print/ConnectPrinting.h"
#include "platform/Settings.h"
#include "print/SkriverDialog.h"
#include "widgets/MessageBox.h"
#include "window/Hovedvindu.h"
#include "SmallDisk.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Turns the centimetre sizes into inches, so a length in pixels is cm / 2.54 * dpi.
constexpr double CmPerInch = 2.54;

// x from -2 to 8 and y from -3 to 7 with grid lines; f(x) = x^2/4 - 1 in red, g(x) = 2sin(x) in
// green, and the points (2 , 1,5) and (4 , 3).
const QByteArray GraphFile =
    "\"-2\",\"8\",\"-3\",\"7\",\"1\",\"1\",1,1\r\n"
    "1,\"200\",\"x^2/4-1\",\"-2\",\"8\",1,1,255\r\n"
    "1,\"200\",\"2*sin(x)\",\"-2\",\"8\",1,2,49152\r\n"
    "1,\"50\",\"\",\"-3,5\",\"16,3\",1,1,16711680\r\n"
    "255,\"2\",\"1,5\"\r\n"
    "16711680,\"4\",\"3\"\r\n"
    "0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n0,\"\",\"\"\r\n"
    "23,23,23,23,23,23,23,23,23,23\r\n"
    "#FALSE#,#FALSE#,#FALSE#,\"\",#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,\"\",\"\"\r\n";

// The axes' brown (80 40 00), also where a smooth edge has blended it half with the white; the
// grid's light orange (FF C0 80) is not taken.
bool IsAxisColour(QRgb pixel)
{
    // Worked numbers: the brown 80 40 00 has red 128 < 200, red - blue = 128 and red - green =
    // 128. Its half blend with white, C0 A0 80, has red 192, red - blue = 64 and red - green = 32,
    // so it still passes. The grid's red of 255 fails the first test.
    return qRed(pixel) < 0xC8 && qRed(pixel) - qBlue(pixel) > 50 && qRed(pixel) > qGreen(pixel) + 25;
}

bool IsRed(QRgb pixel)
{
    // The axes' brown has red 0x80 = 128, under 200, so only the strong red of a curve counts.
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// Each test gets a fresh temporary folder holding graf.tvk, and QTemporaryDir removes the folder
// with everything in it when the fixture is destroyed.
class ExportCommandTest : public testing::Test {
protected:
    ExportCommandTest()
    {
        // The QFile closes at the end of the constructor, so the bytes are on disk before the test
        // starts the program.
        QFile file(Path(QStringLiteral("graf.tvk")));
        file.open(QIODevice::WriteOnly);
        file.write(GraphFile);
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    // Hidden files are listed too, so anything a run leaves behind, hidden or not, breaks the
    // exact folder comparisons.
    QStringList FolderFiles() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    QByteArray Bytes(const QString& name) const
    {
        QFile file(Path(name));
        // A missing file reads as an empty array, so comparing two outputs needs a separate check
        // that they are not empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(ExportCommandTest, WritesThePictureAtTheSizeAndResolutionAskedInEachFormat)
{
    // The size uses a decimal comma (19,8), and the run asks for 200 dpi.
    const TavikRun png = RunTavik({QStringLiteral("--export"), Path(QStringLiteral("graf.png")), Path(QStringLiteral("graf.tvk")),
                                   QStringLiteral("--size"), QStringLiteral("19,8x14"), QStringLiteral("--dpi"),
                                   QStringLiteral("200")});
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    const QImage image(Path(QStringLiteral("graf.png")));
    ASSERT_FALSE(image.isNull());
    // 200 dots per inch / 0.0254 m per inch = 7874 dots per metre.
    EXPECT_EQ(image.dotsPerMeterX(), 7874);  // 200 dpi
    // The x axis, 19,8 cm at 200 dpi plus the widening of its ends by half its 6/600 inch each.
    EXPECT_NEAR(LongestLine(image, Qt::Horizontal, IsAxisColour).length, 19.8 / CmPerInch * 200 + 2, 2.0);
    EXPECT_GT(LongestLine(image, Qt::Horizontal, IsRed).length, 0) << "f(x) is drawn in its red";

    // A point in the size, and the export dialog's 16 x 11,3 cm when none is given. The vector
    // formats are seen at 300 dpi, where an axis is three whole pixels.
    const TavikRun svg = RunTavik({QStringLiteral("--export"), Path(QStringLiteral("graf.SVG")), Path(QStringLiteral("graf.tvk")),
                                   QStringLiteral("--size"), QStringLiteral("16x11.3")});
    ASSERT_EQ(svg.exitCode, 0) << svg.err.toStdString();
    QFile svgFile(Path(QStringLiteral("graf.SVG")));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray drawing = svgFile.readAll();
    EXPECT_TRUE(QSvgRenderer(drawing).isValid());
    // The vertical axis spans the height: 11.3 / 2.54 * 300 ≈ 1334.6, plus 3 for the line ends,
    // which is about 1337.6 within 2 pixels.
    EXPECT_NEAR(LongestLine(RenderSvg(drawing, 300), Qt::Vertical, IsAxisColour).length, 11.3 / CmPerInch * 300 + 3, 2.0);

    const TavikRun pdf = RunTavik({QStringLiteral("--export"), Path(QStringLiteral("graf.pdf")), Path(QStringLiteral("graf.tvk"))});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    // With no --size the width is 16 cm: 16 / 2.54 * 300 ≈ 1889.8, plus 3.
    EXPECT_NEAR(LongestLine(RenderPdf(Path(QStringLiteral("graf.pdf")), 300), Qt::Horizontal, IsAxisColour).length,
                16 / CmPerInch * 300 + 3, 2.0);
    // QDir sorts names without regard to case, which puts graf.SVG between png and tvk. The list
    // also shows that the upper-case extension was kept and that no other file appeared.
    EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("graf.pdf"), QStringLiteral("graf.png"), QStringLiteral("graf.SVG"),
                                          QStringLiteral("graf.tvk")}));
}

TEST_F(ExportCommandTest, RefusalsSayWhyAndLeaveNothingAtTheTarget)
{
    QFile broken(Path(QStringLiteral("feil.tvk")));
    broken.open(QIODevice::WriteOnly);
    // Only the first line of the graph, up to and including its \r\n, so the file exists but
    // cannot be read as a graph.
    broken.write(GraphFile.left(GraphFile.indexOf("\r\n") + 2));
    broken.close();
    // An existing picture that a refused run must leave byte for byte as it was.
    QFile old(Path(QStringLiteral("gammel.png")));
    old.open(QIODevice::WriteOnly);
    old.write("gammelt innhold");
    old.close();
    struct Case {
        QString target;
        QString graph;
        QStringList more;
        QString says;
    };
    const QString graph = QStringLiteral("graf.tvk");
    const QString out = QStringLiteral("ut.png");
    // Each case gives the target, the graph, the extra arguments and a piece of the error text
    // that must appear.
    const Case cases[] = {
        {out, QStringLiteral("finnes-ikke.tvk"), {}, QStringLiteral("finnes-ikke.tvk")},
        {out, QStringLiteral("feil.tvk"), {}, QStringLiteral("feil.tvk")},
        {QStringLiteral("ut.jpg"), graph, {}, QStringLiteral(".png, .svg eller .pdf")},
        {QStringLiteral("ut"), graph, {}, QStringLiteral(".png, .svg eller .pdf")},
        {out, graph, {QStringLiteral("--size"), QStringLiteral("16")}, QStringLiteral("bredde x høyde")},
        {out, graph, {QStringLiteral("--size"), QStringLiteral("16x11,3x2")}, QStringLiteral("bredde x høyde")},
        {out, graph, {QStringLiteral("--size"), QStringLiteral("0x11")}, QStringLiteral("større enn 0")},
        {out, graph, {QStringLiteral("--size"), QStringLiteral("101x11")}, QStringLiteral("høyst 100")},
        {out, graph, {QStringLiteral("--dpi"), QStringLiteral("72,5")}, QStringLiteral("helt tall fra 10 til 2400")},
        {out, graph, {QStringLiteral("--dpi"), QStringLiteral("9")}, QStringLiteral("helt tall fra 10 til 2400")},
        {out, graph, {QStringLiteral("--dpi"), QStringLiteral("2401")}, QStringLiteral("helt tall fra 10 til 2400")},
        {out, graph, {QStringLiteral("--size"), QStringLiteral("100x100"), QStringLiteral("--dpi"), QStringLiteral("2400")},
         QStringLiteral("for stort")},
        {QStringLiteral("mangler/ut.png"), graph, {}, QStringLiteral("Kan ikke skrive")},
        {QStringLiteral("gammel.png"), graph, {QStringLiteral("--dpi"), QStringLiteral("abc")}, QStringLiteral("helt tall")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString() + " " + c.graph.toStdString() + " " + c.more.join(' ').toStdString());
        const TavikRun run = RunTavik(QStringList{QStringLiteral("--export"), Path(c.target), Path(c.graph)} + c.more);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        // After every case the folder holds exactly the three starting files: no output and no
        // leftover file.
        EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("feil.tvk"), QStringLiteral("gammel.png"), graph}));
    }
    // The file was closed after writing, so it is opened again to read what the runs left.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "gammelt innhold");

    // --size without --export is refused, and the message names the option that is missing.
    const TavikRun sizeAlone = RunTavik({Path(graph), QStringLiteral("--size"), QStringLiteral("16x11")});
    EXPECT_NE(sizeAlone.exitCode, 0);
    EXPECT_TRUE(sizeAlone.err.contains(QStringLiteral("--export"))) << sizeAlone.err.toStdString();
}

// The export dialog's choices, kept between runs, are forgotten.
void ForgetExportChoices()
{
    // Each key under eksport/ is mapped to a null QVariant and handed to KeepSettings.
    QVariantMap forgotten;
    for (const QString& key : KeptSettings().keys())
        if (key.startsWith(QStringLiteral("eksport/")))
            forgotten.insert(key, QVariant());
    KeepSettings(forgotten);
}

// The command line reads the file into a document of its own and takes the print dialog's defaults;
// the export dialog draws the window's document with the print dialog's settings. For the same file
// both give the same picture, byte for byte.
TEST_F(ExportCommandTest, TheCommandLineAndTheExportDialogGiveTheSamePicture)
{
    // Done both before and after, so the dialog starts from its defaults here and later tests do
    // not see this test's choices.
    ForgetExportChoices();
    QStringList messages;
    // Message boxes are caught as text instead of being shown; any message at all fails the
    // comparison below.
    InterceptMessages([&messages](const QString& text, const QString&) { messages << text; });
    Hovedvindu main;
    ConnectPrinting(main);
    ConnectExport(main);
    ASSERT_TRUE(OpenGraphFile(main.graph(), Path(QStringLiteral("graf.tvk")), &main));
    // Finds a menu action by its exact caption, or gives nullptr when none matches.
    const auto item = [&main](const QString& caption) {
        for (QAction* action : main.findChildren<QAction*>())
            if (action->text() == caption)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    item(QStringLiteral("Skriv ut"))->trigger();
    ASSERT_NE(main.findChild<SkriverDialog*>(), nullptr);
    // Opening the print dialog and clicking GlemDetKnappen comes before any export, so that both
    // sides draw with the same print settings.
    main.findChild<SkriverDialog*>()->GlemDetKnappen->click();

    // Index into the dialog's format list with its extension; only PNG and SVG are compared here.
    const std::pair<int, QString> formats[] = {{0, QStringLiteral("png")}, {1, QStringLiteral("svg")}};
    for (const auto& [index, extension] : formats) {
        const QString command = QStringLiteral("kommando.") + extension;
        const TavikRun run = RunTavik({QStringLiteral("--export"), Path(command), Path(QStringLiteral("graf.tvk"))});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

        const QString dialogFile = QStringLiteral("dialog.") + extension;
        item(QStringLiteral("Eksporter grafen…"))->trigger();
        ExportDialog* dialog = main.findChild<ExportDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->Format->setCurrentIndex(index);
        dialog->File->setText(Path(dialogFile));
        dialog->ExportButton->click();
        // Deletions posted with deleteLater run now, so the next findChild cannot find the old
        // dialog again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

        // Needed because Bytes gives an empty array for a missing file, and two missing files
        // would otherwise compare equal.
        EXPECT_FALSE(Bytes(command).isEmpty()) << command.toStdString();
        EXPECT_TRUE(Bytes(command) == Bytes(dialogFile)) << extension.toStdString();
    }
    // Restores normal message handling before the window is destroyed.
    InterceptMessages({});
    ForgetExportChoices();
}

// A graph file named like a picture, or a picture name that leads to the graph file, is the
// export's own input: refused, and the graph stays as it was.
TEST_F(ExportCommandTest, ThePictureIsNeverWrittenOverItsOwnGraphFile)
{
    // graf.png is a copy of the graph, and lenke.png is a symbolic link to graf.tvk.
    ASSERT_TRUE(QFile::copy(Path("graf.tvk"), Path("graf.png")));
    ASSERT_TRUE(QFile::link(Path("graf.tvk"), Path("lenke.png")));
    // Three ways to reach the input: the same name, a link to it, and the same file spelled with
    // ./.
    const std::pair<QString, QString> cases[] = {{"graf.png", "graf.png"}, {"lenke.png", "graf.tvk"},
                                                 {"./graf.png", "graf.png"}};
    for (const auto& [picture, graph] : cases) {
        SCOPED_TRACE(picture.toStdString());
        const TavikRun run = RunTavik({QStringLiteral("--export"), Path(picture), Path(graph)});
        // Exit code 2 for a refused target, as opposed to 1 for a write that fails on disk in the
        // later tests.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("over grafen det lages av")) << run.err.toStdString();
    }
    QFile copy(Path("graf.png"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy still holds the graph's bytes, and the link is still a link.
    EXPECT_EQ(copy.readAll(), GraphFile);
    EXPECT_TRUE(QFileInfo(Path("lenke.png")).isSymLink());
}

// A device, a FIFO, a socket or a folder, or a link to one, is never written over: as root a
// link to /dev/null would otherwise replace /dev/null. The device here is a node of its own.
TEST_F(ExportCommandTest, AnOutputThatIsNoRegularFileIsRefusedAndLeftAsItWas)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("fifo.png"), Path("til-fifo.png")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("mappe.png"));
    QStringList outputs{"fifo.png", "til-fifo.png", "mappe.png"};
    // mknod of a character device usually needs privilege; when it fails, the device cases are
    // simply left out.
    if (mknod(QFile::encodeName(Path("null.png")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        ASSERT_TRUE(QFile::link(Path("null.png"), Path("til-null.pdf")));
        outputs << "null.png" << "til-null.pdf";
    }
    for (const QString& output : outputs) {
        SCOPED_TRACE(output.toStdString());
        struct stat before {};
        // stat follows links, so for a link the target's inode and mode are the ones that must not
        // change.
        ASSERT_EQ(stat(QFile::encodeName(Path(output)).constData(), &before), 0);
        const TavikRun run = RunTavik({QStringLiteral("--export"), Path(output), Path("graf.tvk")});
        EXPECT_EQ(run.exitCode, 2);
        // The message names the output path in the platform's separators.
        EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(Path(output)))) << run.err.toStdString();
        struct stat after {};
        ASSERT_EQ(stat(QFile::encodeName(Path(output)).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

// On a full disk (a small tmpfs, where the test may mount one) no format changes the old picture.
TEST_F(ExportCommandTest, OnAFullDiskTheOldPictureStaysAndTheExitSaysSo)
{
    const SmallDisk disk(128);
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here; the writer's own tests inject the failures";
    // A small first picture in each format, 4x3 cm at 50 dpi, so that it fits on the disk before
    // the disk is filled.
    for (const char* name : {"bilde.png", "bilde.pdf", "bilde.svg"}) {
        const TavikRun first = RunTavik({QStringLiteral("--export"), disk.Path(name), Path("graf.tvk"),
                                         QStringLiteral("--size"), QStringLiteral("4x3"), QStringLiteral("--dpi"),
                                         QStringLiteral("50")});
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    }
    disk.Fill();
    // The names on the disk once it is full; a failed run must add no file, not even a temporary
    // one.
    const QStringList before = disk.Names();
    for (const char* name : {"bilde.png", "bilde.pdf", "bilde.svg"}) {
        SCOPED_TRACE(name);
        QFile old(disk.Path(name));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray oldBytes = old.readAll();
        old.close();
        // The default size needs more room than the full disk has left.
        const TavikRun run = RunTavik({QStringLiteral("--export"), disk.Path(name), Path("graf.tvk")});
        // Exit code 1 and the disk-full text; the old bytes and the list of names must both be
        // unchanged.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("Disken er full.")) << run.err.toStdString();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), oldBytes);
        EXPECT_EQ(disk.Names(), before);
    }
}

// A folder or a file the user may not write, as an unprivileged user where the tests can run as one.
TEST_F(ExportCommandTest, AWriteProtectedFolderOrFileIsToldAsSuch)
{
    // An empty list means there is no other user to run as; otherwise it is passed to RunTavik.
    const QStringList asUser = AsUnprivilegedUser();
    if (asUser.isEmpty())
        GTEST_SKIP() << "no unprivileged user to run as";
    ASSERT_TRUE(QDir(folder.path()).mkdir("lukket"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("aapen"));
    // Makes an empty file; its size of 0 is checked at the end.
    QFile(Path("aapen/gammel.png")).open(QIODevice::WriteOnly);
    const auto mode = [this](const QString& name, mode_t bits) {
        return chmod(QFile::encodeName(Path(name)).constData(), bits) == 0;
    };
    // The folder and graph stay readable for the other user. lukket has no write bit, while aapen
    // is open to all, so the second refusal can only come from the 0444 file itself.
    ASSERT_TRUE(mode(".", 0755) && mode("graf.tvk", 0644) && mode("lukket", 0555) && mode("aapen", 0777)
                && mode("aapen/gammel.png", 0444));
    const std::pair<QString, QString> cases[] = {{"lukket/ut.png", "Du har ikke lov til å skrive i mappen"},
                                                 {"aapen/gammel.png", "Filen er skrivebeskyttet."}};
    for (const auto& [output, says] : cases) {
        SCOPED_TRACE(output.toStdString());
        const TavikRun run = RunTavik({QStringLiteral("--export"), Path(output), Path("graf.tvk")}, asUser);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(says)) << run.err.toStdString();
    }
    // Nothing was created in the closed folder, and the protected file is still empty.
    EXPECT_EQ(QDir(Path("lukket")).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QFileInfo(Path("aapen/gammel.png")).size(), 0);
}

}  // namespace
