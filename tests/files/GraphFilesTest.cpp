// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphFileWith.h"
#include "SmallDisk.h"

#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "files/GraphFileFields.h"
#include "files/GraphFileStore.h"
#include "files/GraphFiles.h"
#include "files/RecentFiles.h"
#include "platform/Conversions.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "window/GraphView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A main window in a scratch directory that is the current one, with the messages collected.
class GraphFilesTest : public testing::Test {
protected:
    GraphFilesTest() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
        main.show();
    }
    ~GraphFilesTest() override
    {
        InterceptMessages({});
        QDir::setCurrent(previous);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Every field a graph file keeps, plus the graph state that the axis texts decide.
    struct Snapshot {
        GraphFile fields;
        double Xmin, Xmaks, Ymin, Ymaks, Xenh, Yenh;
        int hst, vst;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take(Hovedvindu& w)
    {
        return {CollectGraphFile(w), w.Xmin, w.Xmaks, w.Ymin, w.Ymaks, w.Xenh, w.Yenh, w.hst, w.vst};
    }

    QTemporaryDir dir;
    QString previous;
    QStringList messages;
    TavikWindow main;
};

// Gives every field a value other than its start value, the exercise switched on.
void FillEveryField(Hovedvindu& w)
{
    AkseInput& a = w.akseInput();
    a.MiniX->setText("-2,5");
    a.MaksiX->setText("7,5");
    a.MiniY->setText("-1");
    a.MaksiY->setText("4,25");
    a.EnhetX->setText("0,5");
    a.EnhetY->setText("0,25");
    a.Hlinjer->setChecked(false);
    FInput& f = w.fInput();
    f.FavX[0]->setText("x÷2+1,5");
    f.AlleX[0]->setChecked(false);
    f.FXfra[0]->setText("-1,5");
    f.FXtil[0]->setText("2,75");
    f.Radianer[0]->setChecked(false);
    f.Strek[0]->SetDrawWidth(3);
    f.Strek[0]->SetFillColor(Colours::Orange);
    f.AntPlott[1]->setText("200");
    f.FavX[1]->setText("sin(x), æøå");
    f.Strek[1]->SetDrawWidth(2);
    f.Strek[2]->SetFillColor(0x80000005);
    XYInput& xy = w.xyInput();
    for (int i = 0; i < 10; ++i) {
        xy.XPunkt[i]->setText(QStringLiteral("%1,5").arg(i));
        xy.YPunkt[i]->setText(i % 3 ? QStringLiteral("-0,%1").arg(i) : QString());
        xy.Pkt[i]->SetFillColor(static_cast<Colour>(0x1111 * i));
        w.r[i] = static_cast<std::int16_t>(20 + 5 * i);
    }
    w.Oppgave->setChecked(true);
    for (QWidget* control : std::initializer_list<QWidget*>{w.OppgaveY, w.ToPunkter, w.TegnLinje, w.NyePunkter,
                                                             w.P[0], w.P[1], w.R})
        control->show();
    w.ToPunkter->setText("2*x+1,5");
    w.P[0]->setText("(0,5 , -0,1)");
    w.P[1]->setText("(1,5 , -0,2)");
    w.akseInput().OKKnappen_Click();
    w.PlaceControl(w.P[0], 0.5, 0.125);
    w.PlaceControl(w.P[1], 1.5, 0.25);
    w.PlaceControl(w.R, 1, -1);
}

TEST_F(GraphFilesTest, AFreshProgramWritesTheKnownLinesByteForByte)
{
    ASSERT_TRUE(SaveGraphFile(main, "fresh", nullptr));
    const QList<QByteArray> lines = ReadAll(Path("fresh.tvk")).split('\n');
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], R"("-3,5","16,3","-3,3","10,7","1","1",1,1)" "\r");
    EXPECT_EQ(lines[1], R"(1,"50","","-3,5","16,3",1,1,255)" "\r");
    EXPECT_EQ(lines[4], R"(0,"-3","")" "\r");
    EXPECT_EQ(lines[14], "23,23,23,23,23,23,23,23,23,23\r");
    const QList<QByteArray> exercise = lines[15].split(',');
    for (int field : {1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_EQ(exercise[field - 1], "#FALSE#") << field;
    EXPECT_TRUE(lines[16].isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GraphFilesTest, OpeningWhatWasSavedGivesEveryFieldAndTheGraphStateBack)
{
    FillEveryField(main);
    ASSERT_TRUE(SaveGraphFile(main, "alt.tvk", nullptr));
    TavikWindow other;
    other.show();
    ASSERT_TRUE(OpenGraphFile(other, "alt.tvk"));
    const Snapshot saved = Take(main);
    const Snapshot opened = Take(other);
    EXPECT_EQ(opened.fields.axis, saved.fields.axis);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(opened.fields.functionSlots[k], saved.fields.functionSlots[k]) << k;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(opened.fields.points[i], saved.fields.points[i]) << i;
    EXPECT_EQ(opened.fields.r, saved.fields.r);
    EXPECT_EQ(opened.fields.exercise, saved.fields.exercise);
    EXPECT_EQ(opened, saved);
    EXPECT_TRUE(other.fInput().FXfra[0]->isEnabled());
    // g(x) holds text the engine refuses: it opens as it was, and is named.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("g(x)")) << messages[0].toStdString();
}

TEST_F(GraphFilesTest, TheRangeTextsOfASlotOverwriteWhatHeleAksenCopiedIn)
{
    main.fInput().AlleX[0]->setChecked(false);
    main.fInput().FXfra[0]->setText("1");
    ASSERT_TRUE(SaveGraphFile(main, "slot", nullptr));
    QByteArray bytes = ReadAll(Path("slot.tvk"));
    bytes.replace("\r\n0,\"50\"", "\r\n1,\"50\"");  // ticked in the file, range "1" to "16,3"
    WriteAll(Path("slot.tvk"), bytes);
    ASSERT_TRUE(OpenGraphFile(main, "slot.tvk"));
    EXPECT_TRUE(main.fInput().AlleX[0]->isChecked());
    EXPECT_FALSE(main.fInput().FXfra[0]->isEnabled());
    EXPECT_EQ(main.fInput().FXfra[0]->text(), "1");
}

TEST(GraphFileNames, SavingAddsTvkUnlessTheTrimmedNameEndsInExactlyThat)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"parabel", "parabel.tvk"},         {"parabel.tvk", "parabel.tvk"},
        {"parabel.TVK", "parabel.TVK.tvk"}, {"", ".tvk"},
        {" parabel.tvk ", " parabel.tvk "}, {"graf.tvk.bak", "graf.tvk.bak.tvk"},
        {"mappe/linje", "mappe/linje.tvk"}, {"parabel ", "parabel .tvk"}};
    for (const auto& [typed, name] : cases)
        EXPECT_EQ(SaveFileName(typed), name) << typed.toStdString();
}

TEST_F(GraphFilesTest, RelativeNamesUseTheCurrentDirectoryAndOpeningAddsNothing)
{
    ASSERT_TRUE(QDir().mkdir("sub"));
    QDir::setCurrent(Path("sub"));
    ASSERT_TRUE(SaveGraphFile(main, "parabel", nullptr));
    EXPECT_TRUE(QFile::exists(Path("sub/parabel.tvk")));
    EXPECT_FALSE(OpenGraphFile(main, "parabel"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("parabel")) << messages[0].toStdString();
    EXPECT_TRUE(OpenGraphFile(main, "parabel.tvk"));
}

TEST_F(GraphFilesTest, ABrokenFileIsRefusedNamingTheFileAndChangesNothing)
{
    FillEveryField(main);
    ASSERT_TRUE(SaveGraphFile(main, "good", nullptr));
    const QByteArray good = ReadAll(Path("good.tvk"));
    QList<QByteArray> lines = good.split('\n');
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"empty", QByteArray()},
        {"15 lines", lines.mid(0, 15).join('\n') + '\n'},
        {"unclosed quote", QByteArray(good).replace("\"-2,5\",", "\"-2,5,")},
        {"number for a truth value", QByteArray(good).replace("\r\n#TRUE#,", "\r\n1,")},
        {"10 MB of garbage", QByteArray(10 * 1024 * 1024, '\x81')},
        {"not Windows-1252 text", QByteArray(good).replace("\xF7", "\x8D")},
        {"a line width of 9", QByteArray(good).replace(",3,8438015\r\n", ",9,8438015\r\n")},
    };
    TavikWindow fresh;
    fresh.show();
    const Snapshot before = Take(fresh);
    for (const auto& [what, bytes] : cases) {
        messages.clear();
        WriteAll(Path("broken.tvk"), bytes);
        EXPECT_FALSE(OpenGraphFile(fresh, "broken.tvk")) << what;
        ASSERT_EQ(messages.size(), 1) << what;
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(Path("broken.tvk")))) << what;
        EXPECT_TRUE(Take(fresh) == before) << what;
    }
    for (const QString& missing : {QString("finnes-ikke.tvk"), QString("sub-that-is-a-dir"), QString()}) {
        QDir().mkdir("sub-that-is-a-dir");
        messages.clear();
        EXPECT_FALSE(OpenGraphFile(fresh, missing));
        EXPECT_EQ(messages.size(), 1);
        EXPECT_TRUE(Take(fresh) == before);
    }
}

TEST_F(GraphFilesTest, AFileThatCannotBeWrittenIsReportedAndTheOldFileStaysWhole)
{
    ASSERT_TRUE(SaveGraphFile(main, "old", nullptr));
    const QByteArray old = ReadAll(Path("old.tvk"));
    main.fInput().FavX[1]->setText("x\"2");
    EXPECT_FALSE(SaveGraphFile(main, "old", nullptr));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Uttrykket g(x)")) << messages[0].toStdString();
    EXPECT_EQ(ReadAll(Path("old.tvk")), old);
    main.fInput().FavX[1]->setText("x*2");
    EXPECT_FALSE(SaveGraphFile(main, "finnes/ikke/graf", nullptr));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.tvk"});
}

// A full disk where the test may mount one; elsewhere the writer's failure is injected.
TEST_F(GraphFilesTest, ASaveOnAFullDiskKeepsTheOldFileSaysWhyAndIsNotRemembered)
{
    const FullDisk disk(dir.path());
    ASSERT_TRUE(SaveGraphFile(main, disk.Path("graf.tvk"), nullptr));
    const QByteArray good = ReadAll(disk.Path("graf.tvk"));
    const QString folder = QFileInfo(disk.Path("graf.tvk")).path();
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    FillEveryField(main);
    KeepSettings({{"recentFiles", QVariant()}});
    disk.Fill();
    for (const QString& name : {QStringLiteral("graf.tvk"), QStringLiteral("ny.tvk")}) {
        messages.clear();
        EXPECT_FALSE(SaveGraphFile(main, disk.Path(name), nullptr));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("Disken er full.")) << messages[0].toStdString();
        EXPECT_EQ(messages[0].contains("Den gamle filen er urørt."), name == "graf.tvk") << messages[0].toStdString();
    }
    EXPECT_EQ(ReadAll(disk.Path("graf.tvk")), good);
    QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    after.removeAll("fyll");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(RecentFiles().isEmpty());
}

TEST_F(GraphFilesTest, AFunctionTheEngineRefusesOpensWithItsTextKeptAndIsNamed)
{
    WriteAll(Path("feil.tvk"), GraphFileWith("x^2", "sin(x", "sqr(x-20)"));
    ASSERT_TRUE(OpenGraphFile(main, "feil.tvk"));
    EXPECT_EQ(main.fInput().FavX[1]->text(), "sin(x");
    EXPECT_EQ(main.fInput().FavX[2]->text(), "sqr(x-20)");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("g(x)")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("h(x)")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("f(x)")) << messages[0].toStdString();
    EXPECT_EQ(messages[0].count("Feilnr = "), 2) << messages[0].toStdString();
    EXPECT_EQ(RecentFiles().value(0), Path("feil.tvk"));
    messages.clear();
    WriteAll(Path("god.tvk"), GraphFileWith("log(x)", "1/x"));
    ASSERT_TRUE(OpenGraphFile(main, "god.tvk"));
    EXPECT_TRUE(messages.isEmpty()) << messages.value(0).toStdString();
}

TEST_F(GraphFilesTest, AFileSavedAsUtf8ReadsItsSignsAndEveryFileKeepsItsLongTexts)
{
    const QByteArray divide = QStringLiteral("÷").toUtf8();
    const QByteArray cases[] = {GraphFileWith(divide + "x^2+4", divide + "2*x"),
                                "\xEF\xBB\xBF" + GraphFileWith("x^2", "2*x")};
    for (const QByteArray& bytes : cases) {
        messages.clear();
        WriteAll(Path("utf8.tvk"), bytes);
        ASSERT_TRUE(OpenGraphFile(main, "utf8.tvk")) << messages.value(0).toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.value(0).toStdString();
        EXPECT_EQ(main.fInput().FavX[0]->text().toUtf8() + main.fInput().FavX[1]->text().toUtf8(),
                  QByteArray(bytes.startsWith("\xEF") ? "x^2" "2*x" : divide + "x^2+4" + divide + "2*x"));
    }
    // "Ã·" in UTF-8 with a byte order mark: written as Windows-1252 it would read as "÷" next time.
    WriteAll(Path("tvetydig.tvk"), "\xEF\xBB\xBF" + GraphFileWith(QStringLiteral("Ã·").toUtf8()));
    messages.clear();
    EXPECT_FALSE(OpenGraphFile(main, "tvetydig.tvk"));
    EXPECT_TRUE(messages.value(0).contains("entydig")) << messages.value(0).toStdString();
    QByteArray longSum = "x";
    while (longSum.size() < 60000)
        longSum += "+x*0,0001";
    WriteAll(Path("lang.tvk"), GraphFileWith(longSum, longSum));
    ASSERT_TRUE(OpenGraphFile(main, "lang.tvk"));
    EXPECT_EQ(main.fInput().FavX[0]->text().size(), longSum.size());
    ASSERT_TRUE(SaveGraphFile(main, "lang2.tvk", nullptr));
    EXPECT_EQ(ReadAll(Path("lang2.tvk")), ReadAll(Path("lang.tvk")));
}

struct AxisCase {
    std::array<QString, 6> texts;  // MiniX, MaksiX, MiniY, MaksiY, EnhetX, EnhetY as typed
    std::array<double, 6> state;   // Xmin, Xmaks, Ymin, Ymaks, Xenh, Yenh after opening
};

// A pupil who leaves the axis dialog open with texts that OK would refuse can still save the
// graph. Opening the file gives the range texts back, and the graph state what the axis drawing
// makes of such ranges: no number at the low end gives the start range, any other unusable range
// one unit from its low end; a unit that is no usable one is chosen from the range, and its box
// shows the unit drawn.
TEST_F(GraphFilesTest, AxisTextsThatGiveNoUsableRangeAreSavedAsTypedAndOpenedWithTheDrawingsRanges)
{
    const std::vector<AxisCase> cases{
        {{"abc", "5", "-1", "4", "1", "1"}, {-3.5, 16.3, -1, 4, 1, 1}},
        {{"2", "2", "10", "-10", "0,25", "0,5"}, {2, 3, 10, 11, 0.25, 0.5}},
        {{"0", "24", "0", "5", "0", "x"}, {0, 24, 0, 5, 2, 0.5}},
        {{"0", "24", "", "1E999", "0,001", "-1"}, {0, 24, -3.3, 10.7, 2, 1}},
    };
    AkseInput& typed = main.akseInput();
    typed.show();
    main.fInput().FavX[0]->setText("x^2");
    TavikWindow other;
    other.show();
    for (const AxisCase& c : cases) {
        const std::array<QLineEdit*, 6> boxes{typed.MiniX, typed.MaksiX, typed.MiniY,
                                              typed.MaksiY, typed.EnhetX, typed.EnhetY};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(c.texts[i]);
        ASSERT_TRUE(SaveGraphFile(main, "akser", nullptr)) << c.texts[0].toStdString();
        const QByteArray line1 = ReadAll(Path("akser.tvk")).split('\r')[0];
        EXPECT_EQ(QString::fromLatin1(line1), QStringLiteral(R"("%1","%2","%3","%4","%5","%6",1,1)")
                                                   .arg(c.texts[0], c.texts[1], c.texts[2], c.texts[3],
                                                        c.texts[4], c.texts[5]));

        ASSERT_TRUE(OpenGraphFile(other, "akser.tvk"));
        AxisRecord shown = CollectGraphFile(main).axis;
        shown.EnhetX = QString::fromStdString(LocaleText(c.state[4]));
        shown.EnhetY = QString::fromStdString(LocaleText(c.state[5]));
        EXPECT_EQ(CollectGraphFile(other).axis, shown);
        EXPECT_EQ(other.fInput().FavX[0]->text(), "x^2");
        const std::array<double, 6> state{other.Xmin, other.Xmaks, other.Ymin, other.Ymaks, other.Xenh, other.Yenh};
        for (std::size_t i = 0; i < state.size(); ++i)
            EXPECT_NEAR(state[i], c.state[i], 1e-12) << c.texts[0].toStdString() << " " << i;
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Places of the exercise's controls that lie between the pixels of the window.
const QByteArray OffGridExercise =
    R"x(#TRUE#,#TRUE#,#TRUE#,"2*x",#TRUE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,1.234567,-2.25,-1.1,7.777,-2.244,-3.141593,"(1 , 2)","(8 , 3)")x";

QPoint NearestPixel(Hovedvindu& w, double left, double top)
{
    const QPointF p = w.surface().ToDevice(left, top);
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

TEST_F(GraphFilesTest, OpeningAndSavingAgainWritesTheSameBytesAlsoForPlacesBetweenPixels)
{
    ASSERT_TRUE(SaveGraphFile(main, "start", nullptr));
    QList<QByteArray> lines = ReadAll(Path("start.tvk")).split('\n');
    lines[15] = OffGridExercise + '\r';
    const QByteArray original = lines.join('\n');
    WriteAll(Path("steder.tvk"), original);

    TavikWindow opened;
    opened.show();
    ASSERT_TRUE(OpenGraphFile(opened, "steder.tvk"));
    EXPECT_EQ(opened.R->pos(), NearestPixel(opened, 1.234567, -2.25));
    EXPECT_EQ(opened.P[1]->pos(), NearestPixel(opened, 7.777, -3.141593));
    ASSERT_TRUE(SaveGraphFile(opened, "igjen", nullptr));
    EXPECT_EQ(ReadAll(Path("igjen.tvk")), original);

    // A new view shows the controls at their places in it and keeps those places.
    opened.akseInput().MiniX->setText("-10");
    opened.akseInput().OKKnappen_Click();
    EXPECT_EQ(opened.P[0]->pos(), NearestPixel(opened, -1.1, -2.244));
    ASSERT_TRUE(SaveGraphFile(opened, "zoomet", nullptr));
    EXPECT_EQ(ReadAll(Path("zoomet.tvk")).split('\n')[15], lines[15]);
    EXPECT_TRUE(messages.isEmpty());
}

// Pixels near the grid colour on the window's picture.
int GridPixels(Hovedvindu& w)
{
    const QImage& image = w.graph().surface().Image();
    const QColor grid = ToQColor(Colours::GridLines);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - grid.red()) + std::abs(c.green() - grid.green()) + std::abs(c.blue() - grid.blue()) < 12)
                ++count;
        }
    return count;
}

TEST_F(GraphFilesTest, GridFieldsOfZeroGiveNoGridLines)
{
    ASSERT_TRUE(SaveGraphFile(main, "grid", nullptr));
    QByteArray bytes = ReadAll(Path("grid.tvk"));
    bytes.replace("\"1\",\"1\",1,1\r\n", "\"1\",\"1\",0,0\r\n");
    WriteAll(Path("grid.tvk"), bytes);
    ASSERT_GT(GridPixels(main), 0);
    ASSERT_TRUE(OpenGraphFile(main, "grid.tvk"));
    EXPECT_EQ(main.hst, 0);
    EXPECT_EQ(main.vst, 0);
    EXPECT_FALSE(main.akseInput().Hlinjer->isChecked());
    EXPECT_FALSE(main.akseInput().Vlinjer->isChecked());
    EXPECT_EQ(GridPixels(main), 0);
}

}  // namespace
