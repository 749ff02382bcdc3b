// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFixture.h"
#include "SmallDisk.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

QString RunTool(const QString& program, const QStringList& arguments)
{
    // The tools must be installed; a run that times out or exits non-zero fails the test, but
    // whatever it printed is still returned.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page size that pdfinfo reports, in points.
QSizeF PdfPageSize(const QString& info)
{
    // For "Page size:   595.28 x 841.89 pts" this gives 595.28 x 841.89; no match gives an empty
    // size, so the EXPECT_NEAR checks fail.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// True when some pixel of the rendered page is clearly coloured rather than grey.
bool HasColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A grey pixel has nearly equal channels; pure red (255, 0, 0) spreads 255, far over
            // the 60 allowed.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                return true;
        }
    return false;
}

class PrintJobTest : public PrintFixture {
protected:
    PrintJobTest()
    {
        // The graph gets a sin curve and a red and a blue point, so a colour printout has clearly
        // coloured pixels.
        main.graph().Edit([](GraphContent& c) {
            c.functions[0].FavX = QStringLiteral("sin(x)");
            c.points[0] = {QStringLiteral("2"), QStringLiteral("3"), Colours::Red, 20};
            c.points[1] = {QStringLiteral("4"), QStringLiteral("3"), Colours::Blue, 20};
            c.state.r[0] = c.state.r[1] = 150;
        });
    }

    QImage Render(const QString& pdf)
    {
        const QString stem = folder.filePath(QStringLiteral("bilde"));
        // At 20 dots per inch the page image is small enough for HasColour to scan; -singlefile
        // writes bilde.png without a page number.
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, stem});
        return QImage(stem + QStringLiteral(".png"));
    }
};

TEST_F(PrintJobTest, WithoutAPrinterThePageIsSavedAsOneA4PdfPageInTheChosenOrientation)
{
    struct Case {
        bool landscape;
        bool colours;
    };
    // The loop reopens the dialog through the menu each round, but keeps using d.
    SkriverDialog& d = OpenDialog();
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        const QString name = folder.filePath(c.landscape ? QStringLiteral("liggende") : QStringLiteral("staaende"));
        pdfAnswer = name;  // without the suffix: it is added
        messages.clear();
        OpenDialog();
        (c.landscape ? d.Liggende : d.Staaende)->setChecked(true);
        d.Cmdiabredde->setText(c.landscape ? QStringLiteral("19,8") : QStringLiteral("17"));  // fits the sheet
        d.Farger->setChecked(c.colours);
        d.SkrivUtKnappen->click();

        const QString pdf = name + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf));
        // Exactly one message: the report that the page went to a PDF file, naming the .pdf name.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("PDF-fil")));
        EXPECT_TRUE(messages[0].contains(QStringLiteral(".pdf")));

        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
        const QSizeF page = PdfPageSize(info);
        // A4 is 595.28 by 841.89 points, allowed to be off by one point either way.
        const QSizeF a4 = c.landscape ? QSizeF(841.89, 595.28) : QSizeF(595.28, 841.89);
        EXPECT_NEAR(page.width(), a4.width(), 1.0) << info.toStdString();
        EXPECT_NEAR(page.height(), a4.height(), 1.0) << info.toStdString();
        // Monochrome mode turns even the coloured points grey.
        EXPECT_EQ(HasColour(Render(pdf)), c.colours);
    }
}

TEST_F(PrintJobTest, ACancelledOrUnwritableFileNamePrintsNothing)
{
    SkriverDialog& d = OpenDialog();
    d.SkrivUtKnappen->click();  // the answer is empty: cancelled
    // One question was asked, and the empty answer printed nothing and reported nothing.
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(messages.isEmpty());

    // The answer is in a folder that does not exist, so the file cannot be made.
    pdfAnswer = folder.filePath(QStringLiteral("finnes-ikke/utskrift.pdf"));
    OpenDialog();
    d.SkrivUtKnappen->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Kan ikke skrive til filen")));
    EXPECT_FALSE(QFileInfo::exists(pdfAnswer));
}

// Saving the page as a PDF file over an old one on a full disk (a small tmpfs where the test may
// mount one, else a failed write injected) leaves the old file and says why, never that it worked.
TEST_F(PrintJobTest, OnAFullDiskTheOldPdfStaysAndTheMessageSaysWhy)
{
    const FullDisk disk(folder.path());
    pdfAnswer = disk.Path(QStringLiteral("utskrift.pdf"));
    QFile old(pdfAnswer);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 gammel");
    old.close();
    // The old PDF is written before the disk is filled, so saving over it has no room.
    disk.Fill();
    SkriverDialog& d = OpenDialog();
    d.SkrivUtKnappen->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Disken er full."))) << messages[0].toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old file keeps its bytes.
    EXPECT_EQ(old.readAll(), "%PDF-1.4 gammel");
}

}  // namespace
