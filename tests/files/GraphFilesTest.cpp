// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphFileFields.h"
#include "files/GraphFileStore.h"
#include "files/GraphFiles.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/QtText.h"
#include "widgets/MessageBox.h"
#include "GraphFileWith.h"
#include "SmallDisk.h"

#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "files/RecentFiles.h"
#include "platform/Conversions.h"
#include "platform/Settings.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// equal in the checks below.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE only works in a function returning void, which is why this helper returns
    // nothing; a failed open ends the calling test's current step before anything is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file a name stands for, from the current directory.
std::string WholePath(const QString& name)
{
    return QFileInfo(name).absoluteFilePath().toStdString();
}

// A graph document in a scratch directory that is the current one, with the messages collected.
class GraphFilesTest : public testing::Test {
protected:
    // The members are built in declaration order, so the scratch directory exists and the old
    // current directory is captured before the body moves into the scratch one.
    GraphFilesTest() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        // Only the message text is kept; the second argument is ignored, so tests can count
        // messages and search their wording.
        InterceptMessages([this](const QString& text, const QString&) { messages << text; });
    }
    ~GraphFilesTest() override
    {
        // The callback captures this, so it is removed before the fixture's members go. The
        // current directory moves back before the QTemporaryDir member is destroyed, so the
        // scratch directory is not the current one when it is removed.
        InterceptMessages({});
        QDir::setCurrent(previous);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // The bytes the graph is saved as.
    QByteArray Saved(Graph& graph)
    {
        // The name has no extension, so the file lands as saved.tvk, as the SaveFileName cases
        // show. EXPECT is used rather than ASSERT because this helper returns a value.
        EXPECT_TRUE(SaveGraphFile(graph, "saved", nullptr));
        return ReadAll(Path("saved.tvk"));
    }

    QTemporaryDir dir;
    QString previous;
    QStringList messages;
    Graph graph;
};

// Gives every field a graph file keeps a value other than its start value, the exercise switched
// on, with the view its axis texts stand for.
void FillEveryField(GraphContent& c)
{
    c.axes.MiniX = "-2,5";
    c.axes.MaksiX = "7,5";
    c.axes.MiniY = "-1";
    c.axes.MaksiY = "4,25";
    c.axes.EnhetX = "0,5";
    c.axes.EnhetY = "0,25";
    c.axes.Hlinjer = false;
    // The view numbers are set to what the axis texts above read as, with commas as decimal signs,
    // so content saved and opened again can equal the original.
    c.state.Xmin = -2.5;
    c.state.Xmaks = 7.5;
    c.state.Ymin = -1;
    c.state.Ymaks = 4.25;
    c.state.Xenh = 0.5;
    c.state.Yenh = 0.25;
    // hst is set to 0 to match Hlinjer being false.
    c.state.hst = 0;
    FunctionSlot& f = c.functions[0];
    f.FavX = "x÷2+1,5";
    f.AlleX = false;
    f.FXfra = "-1,5";
    f.FXtil = "2,75";
    f.Radianer = false;
    f.DrawWidth = 3;
    f.FillColor = Colours::Orange;
    c.functions[1].AntPlott = "200";
    c.functions[1].FavX = "sin(x), æøå";
    c.functions[1].DrawWidth = 2;
    c.functions[2].FillColor = 0x80000005;
    for (std::size_t i = 0; i < 10; ++i) {
        c.points[i].XPunkt = QStringLiteral("%1,5").arg(i);
        // YPunkt stays empty for i = 0, 3, 6 and 9 (i % 3 is 0), so empty texts are saved and read
        // back too.
        c.points[i].YPunkt = i % 3 ? QStringLiteral("-0,%1").arg(i) : QString();
        c.points[i].FillColor = static_cast<Colour>(0x1111 * i);
        // The r values run 20, 25, … 65, none of them the start value of 23.
        c.state.r[i] = static_cast<std::int16_t>(20 + 5 * i);
    }
    ExerciseState& e = c.exercise;
    e.Oppgave = true;
    e.OppgaveYShown = e.ToPunkterShown = e.TegnLinjeShown = e.NyePunkterShown = true;
    e.ToPunkter = "2*x+1,5";
    e.RShown = true;
    e.RPlace = {1, -1};
    c.pointLabels[0] = {"(0,5 , -0,1)", {0.5, 0.125}, true};
    c.pointLabels[1] = {"(1,5 , -0,2)", {1.5, 0.25}, true};
}

TEST_F(GraphFilesTest, AFreshProgramWritesTheKnownLinesByteForByte)
{
    const QList<QByteArray> lines = Saved(graph).split('\n');
    // The file holds 16 lines, each ending in "\r\n". Splitting on '\n' leaves a "\r" on each
    // piece and gives a 17th, empty piece after the last line break.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], R"("-3,5","16,3","-3,3","10,7","1","1",1,1)" "\r");
    EXPECT_EQ(lines[1], R"(1,"50","","-3,5","16,3",1,1,255)" "\r");
    EXPECT_EQ(lines[4], R"(0,"-3","")" "\r");
    EXPECT_EQ(lines[14], "23,23,23,23,23,23,23,23,23,23\r");
    const QList<QByteArray> exercise = lines[15].split(',');
    // Field 4 of the exercise line is a quoted text (compare OffGridExercise), so only the
    // truth-value fields are expected to be #FALSE#.
    for (int field : {1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_EQ(exercise[field - 1], "#FALSE#") << field;
    EXPECT_TRUE(lines[16].isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

// Everything the file keeps comes back, and with it the view the axis texts stand for: a document
// that keeps nothing beyond the file is opened as it was saved.
TEST_F(GraphFilesTest, OpeningWhatWasSavedGivesTheWholeDocumentBack)
{
    graph.Edit(FillEveryField);
    ASSERT_TRUE(SaveGraphFile(graph, "alt.tvk", nullptr));
    Graph other;
    // The same relative name is used for both the save and the open; the scratch directory is the
    // current one.
    ASSERT_TRUE(OpenGraphFile(other, "alt.tvk", nullptr));
    const GraphFile saved = CollectGraphFile(graph.Content());
    const GraphFile opened = CollectGraphFile(other.Content());
    EXPECT_EQ(opened.axis, saved.axis);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(opened.functionSlots[k], saved.functionSlots[k]) << k;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(opened.points[i], saved.points[i]) << i;
    EXPECT_EQ(opened.r, saved.r);
    EXPECT_EQ(opened.exercise, saved.exercise);
    // Besides the collected file records, the view state and the whole content must match, so
    // nothing outside the file fields differs after opening.
    EXPECT_EQ(other.State(), graph.State());
    EXPECT_TRUE(other.Content() == graph.Content());
    // g(x) holds text the engine refuses: it opens as it was, and is named.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("g(x)")) << messages[0].toStdString();
}

// A graph file read into a document and written again gives the bytes it was read from, for every
// kind of file the program writes.
TEST_F(GraphFilesTest, ReadingAndWritingAgainGivesTheSameBytes)
{
    // Each case fills a fresh graph. The bytes it saves are loaded into another graph and saved
    // again, and the two byte arrays must be identical.
    const std::vector<std::pair<const char*, std::function<void(GraphContent&)>>> cases{
        {"the start", [](GraphContent&) {}},
        {"every field", FillEveryField},
        {"the exercise off with labels shown",
         [](GraphContent& c) {
             FillEveryField(c);
             c.exercise = ExerciseState{};
             // RPlace is given a new value even though the exercise is reset, so the place is
             // written and read back while the rest of the exercise is off.
             c.exercise.RPlace = {2.5, -3.75};
         }},
        {"the exercise with its points, answer and mark",
         [](GraphContent& c) {
             c.exercise.Oppgave = true;
             c.exercise.OppgaveYShown = c.exercise.ToPunkterShown = true;
             c.exercise.TegnLinjeShown = c.exercise.NyePunkterShown = true;
             c.points[0] = {"-1", "3,6", Colours::Red, 20};
             c.points[1] = {"11", "6,5", Colours::Red, 20};
             c.pointLabels[0].shown = c.pointLabels[1].shown = true;
             // The exercise's answer and f(x) share one text, whose decimal comma must survive the
             // trip.
             c.functions[0].FavX = c.exercise.ToPunkter = "0,25*x+3,85";
             c.exercise.RShown = true;
         }},
        {"a zoomed view with the exercise and the mark",
         [](GraphContent& c) {
             GraphState view = c.state;
             // Values such as 1/3, 0.1 + 0.2 (0.30000000000000004) and long decimals check that
             // the view numbers are written and read back to the same bytes.
             view.Xmin = -1.0 / 3;
             view.Xmaks = 7.123456789;
             view.Ymin = 0.1 + 0.2;
             view.Ymaks = 9.87654321;
             // WithView gives content whose view is the one built here; the content is replaced as
             // a whole rather than only its state field.
             c = WithView(c, view);
             c.exercise.Oppgave = true;
             c.points[0] = {"0,7", "1,3", Colours::Red, 20};
             c.points[1] = {"5,3", "8,8", Colours::Red, 20};
             c.pointLabels[0].shown = c.pointLabels[1].shown = true;
             c.exercise.RShown = true;
         }},
    };
    for (const auto& [what, fill] : cases) {
        Graph written;
        written.Edit(fill);
        const QByteArray bytes = Saved(written);
        Graph read;
        // LoadGraphFile reports success with an empty result; any text it returns fails the case,
        // named by the case's description.
        ASSERT_TRUE(LoadGraphFile(read, Path("saved.tvk")).isEmpty()) << what;
        EXPECT_EQ(Saved(read), bytes) << what;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GraphFilesTest, TheRangeTextsOfASlotFollowingTheWholeAxisAreKeptAndTheViewIsDrawn)
{
    graph.Edit([](GraphContent& c) {
        c.functions[0].AlleX = false;
        c.functions[0].FXfra = "1";
        c.functions[0].FavX = "x";
    });
    // The range texts "1" and the default upper end are written with AlleX false; the replace
    // below then turns the tick on in the file only.
    QByteArray bytes = Saved(graph);
    bytes.replace("\r\n0,\"50\"", "\r\n1,\"50\"");  // ticked in the file, range "1" to "16,3"
    WriteAll(Path("slot.tvk"), bytes);
    Graph other;
    ASSERT_TRUE(OpenGraphFile(other, "slot.tvk", nullptr));
    EXPECT_TRUE(other.Slot(0).AlleX);
    EXPECT_EQ(other.Slot(0).FXfra, "1");
    // With AlleX on, the resolved curve spans the whole view from Xmin to Xmaks, even though the
    // slot still keeps FXfra "1".
    const Plan plan = Resolve(other.Content());
    ASSERT_TRUE(plan.curves[0].has_value());
    EXPECT_EQ(plan.curves[0]->fra, other.State().Xmin);
    EXPECT_EQ(plan.curves[0]->til, other.State().Xmaks);
}

TEST(GraphFileNames, SavingAddsTvkUnlessTheTrimmedNameEndsInExactlyThat)
{
    // Only a trimmed name ending in lowercase ".tvk" is left as it is, and then it keeps its
    // spaces (" parabel.tvk "). "parabel " trims to a name without the ending, so ".tvk" is added
    // after the space. ".TVK" and ".tvk.bak" do not count, and an empty name becomes ".tvk".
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
    // The graph is saved from inside sub, so a relative name must resolve there and not in the
    // scratch directory.
    QDir::setCurrent(Path("sub"));
    ASSERT_TRUE(SaveGraphFile(graph, "parabel", nullptr));
    EXPECT_TRUE(QFile::exists(Path("sub/parabel.tvk")));
    // Opening does not add the extension, so "parabel" names a file that does not exist. This
    // gives exactly one message naming it.
    EXPECT_FALSE(OpenGraphFile(graph, "parabel", nullptr));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("parabel")) << messages[0].toStdString();
    EXPECT_TRUE(OpenGraphFile(graph, "parabel.tvk", nullptr));
}

// The file dialogs move the current directory; the graph still knows the file it was saved to or
// opened from.
TEST_F(GraphFilesTest, TheGraphKeepsItsFileWhereverTheCurrentDirectoryMoves)
{
    ASSERT_TRUE(QDir().mkdir("sub"));
    ASSERT_TRUE(SaveGraphFile(graph, "graf", nullptr));
    Graph opened;
    ASSERT_TRUE(OpenGraphFile(opened, "graf.tvk", nullptr));
    QDir::setCurrent(Path("sub"));
    // WholePath now resolves against sub, so the check only holds if FileName does not depend on
    // the current directory.
    EXPECT_EQ(WholePath(graph.FileName()), Path("graf.tvk").toStdString());
    EXPECT_EQ(WholePath(opened.FileName()), Path("graf.tvk").toStdString());
}

TEST_F(GraphFilesTest, ABrokenFileIsRefusedNamingTheFileAndChangesNothing)
{
    graph.Edit(FillEveryField);
    const QByteArray good = Saved(graph);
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
    Graph fresh;
    const GraphContent before = fresh.Content();
    // The spy counts Changed on the graph being opened into, so the end of the test can require
    // that no failed open touched it.
    QSignalSpy changes(&fresh, &Graph::Changed);
    for (const auto& [what, bytes] : cases) {
        messages.clear();
        WriteAll(Path("broken.tvk"), bytes);
        EXPECT_FALSE(OpenGraphFile(fresh, "broken.tvk", nullptr)) << what;
        ASSERT_EQ(messages.size(), 1) << what;
        // The message must carry the file's whole path in native separators, not just the name
        // typed.
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(Path("broken.tvk")))) << what;
    }
    // A name that does not exist, a directory and an empty name each fail with exactly one
    // message.
    for (const QString& missing : {QString("finnes-ikke.tvk"), QString("sub-that-is-a-dir"), QString()}) {
        QDir().mkdir("sub-that-is-a-dir");
        messages.clear();
        EXPECT_FALSE(OpenGraphFile(fresh, missing, nullptr));
        EXPECT_EQ(messages.size(), 1);
    }
    // After nine failed opens, the content, the remembered file name and the change count are
    // still those of a fresh graph.
    EXPECT_TRUE(fresh.Content() == before);
    EXPECT_TRUE(fresh.FileName().isEmpty());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(GraphFilesTest, AFileThatCannotBeWrittenIsReportedAndTheOldFileStaysWhole)
{
    ASSERT_TRUE(SaveGraphFile(graph, "old", nullptr));
    const QByteArray old = ReadAll(Path("old.tvk"));
    // A double quote inside an expression cannot be written in the file's quoted field, so the
    // save is refused. The message names g(x).
    graph.Edit([](GraphContent& c) { c.functions[1].FavX = "x\"2"; });
    EXPECT_FALSE(SaveGraphFile(graph, "old", nullptr));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Uttrykket g(x)")) << messages[0].toStdString();
    // The refused save must not touch old.tvk's bytes.
    EXPECT_EQ(ReadAll(Path("old.tvk")), old);
    graph.Edit([](GraphContent& c) { c.functions[1].FavX = "x*2"; });
    // The path names directories that do not exist. This gives a second message, and no file of
    // any name is left in the scratch directory.
    EXPECT_FALSE(SaveGraphFile(graph, "finnes/ikke/graf", nullptr));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.tvk"});
    // FileName is still old.tvk, the last successful save, after both failures.
    EXPECT_EQ(WholePath(graph.FileName()), Path("old.tvk").toStdString()) << "a failed save leaves the graph's file";
}

// A full disk where the test may mount one; elsewhere the writer's failure is injected.
TEST_F(GraphFilesTest, ASaveOnAFullDiskKeepsTheOldFileSaysWhyAndIsNotRemembered)
{
    const FullDisk disk(dir.path());
    ASSERT_TRUE(SaveGraphFile(graph, disk.Path("graf.tvk"), nullptr));
    const QByteArray good = ReadAll(disk.Path("graf.tvk"));
    const QString folder = QFileInfo(disk.Path("graf.tvk")).path();
    // Hidden files are listed too, so anything a failed save leaves behind is caught.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    graph.Edit(FillEveryField);
    // The recent-file list is set to no value first, so the last check sees only what the failing
    // saves would add.
    KeepSettings({{"recentFiles", QVariant()}});
    disk.Fill();
    for (const QString& name : {QStringLiteral("graf.tvk"), QStringLiteral("ny.tvk")}) {
        messages.clear();
        EXPECT_FALSE(SaveGraphFile(graph, disk.Path(name), nullptr));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("Disken er full.")) << messages[0].toStdString();
        // The note that the old file is untouched belongs only to the save over the existing
        // graf.tvk, not to the new ny.tvk.
        EXPECT_EQ(messages[0].contains("Den gamle filen er urørt."), name == "graf.tvk") << messages[0].toStdString();
    }
    EXPECT_EQ(ReadAll(disk.Path("graf.tvk")), good);
    QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // With the entry named "fyll" set aside, the folder must list exactly the files it had before
    // the failing saves.
    after.removeAll("fyll");
    EXPECT_EQ(after, before);
    // A failed save is not recorded among the recent files.
    EXPECT_TRUE(RecentFiles().isEmpty());
}

TEST_F(GraphFilesTest, AFunctionTheEngineRefusesOpensWithItsTextKeptAndIsNamed)
{
    // f(x) is accepted, and g(x) and h(x) are refused by the engine. The file still opens, with
    // the refused texts kept as written.
    WriteAll(Path("feil.tvk"), GraphFileWith("x^2", "sin(x", "sqr(x-20)"));
    ASSERT_TRUE(OpenGraphFile(graph, "feil.tvk", nullptr));
    EXPECT_EQ(graph.Slot(1).FavX, "sin(x");
    EXPECT_EQ(graph.Slot(2).FavX, "sqr(x-20)");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("g(x)")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("h(x)")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("f(x)")) << messages[0].toStdString();
    // One "Feilnr = " part per refused function: two, both in a single message.
    EXPECT_EQ(messages[0].count("Feilnr = "), 2) << messages[0].toStdString();
    // A file that opens with refused functions is still put first among the recent files.
    EXPECT_EQ(RecentFiles().value(0), Path("feil.tvk"));
    messages.clear();
    WriteAll(Path("god.tvk"), GraphFileWith("log(x)", "1/x"));
    ASSERT_TRUE(OpenGraphFile(graph, "god.tvk", nullptr));
    EXPECT_TRUE(messages.isEmpty()) << messages.value(0).toStdString();
}

TEST_F(GraphFilesTest, AFileSavedAsUtf8ReadsItsSignsAndEveryFileKeepsItsLongTexts)
{
    // The divide sign's UTF-8 bytes appear without a byte order mark, so the file must be
    // recognised as UTF-8 from its bytes alone.
    const QByteArray divide = QStringLiteral("÷").toUtf8();
    const QByteArray cases[] = {GraphFileWith(divide + "x^2+4", divide + "2*x"),
                                "\xEF\xBB\xBF" + GraphFileWith("x^2", "2*x")};
    for (const QByteArray& bytes : cases) {
        messages.clear();
        WriteAll(Path("utf8.tvk"), bytes);
        ASSERT_TRUE(OpenGraphFile(graph, "utf8.tvk", nullptr)) << messages.value(0).toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.value(0).toStdString();
        // In both cases the texts read back equal the expressions the file was built from.
        EXPECT_EQ(graph.Slot(0).FavX.toUtf8() + graph.Slot(1).FavX.toUtf8(),
                  QByteArray(bytes.startsWith("\xEF") ? "x^2" "2*x" : divide + "x^2+4" + divide + "2*x"));
    }
    // "Ã·" in UTF-8 with a byte order mark: written as Windows-1252 it would read as "÷" next time.
    WriteAll(Path("tvetydig.tvk"), "\xEF\xBB\xBF" + GraphFileWith(QStringLiteral("Ã·").toUtf8()));
    messages.clear();
    // The open fails with a message containing "entydig".
    EXPECT_FALSE(OpenGraphFile(graph, "tvetydig.tvk", nullptr));
    EXPECT_TRUE(messages.value(0).contains("entydig")) << messages.value(0).toStdString();
    QByteArray longSum = "x";
    // longSum starts at 1 byte and grows by 9 until it reaches 60000: after 6667 steps it is 60004
    // bytes.
    while (longSum.size() < 60000)
        longSum += "+x*0,0001";
    WriteAll(Path("lang.tvk"), GraphFileWith(longSum, longSum));
    ASSERT_TRUE(OpenGraphFile(graph, "lang.tvk", nullptr));
    EXPECT_EQ(graph.Slot(0).FavX.size(), longSum.size());
    ASSERT_TRUE(SaveGraphFile(graph, "lang2.tvk", nullptr));
    // The long texts are saved in full, so the new file matches the one GraphFileWith built, byte
    // for byte.
    EXPECT_EQ(ReadAll(Path("lang2.tvk")), ReadAll(Path("lang.tvk")));
}

struct AxisCase {
    std::array<QString, 6> texts;  // MiniX, MaksiX, MiniY, MaksiY, EnhetX, EnhetY as typed
    std::array<double, 6> state;   // Xmin, Xmaks, Ymin, Ymaks, Xenh, Yenh after opening
};

// A graph whose axis texts give no usable range is saved with the texts as typed. Opening the file
// gives the range texts back, and the view what the drawing makes of such ranges: no number at the
// low end gives the start range, any other unusable range one unit from its low end; a unit that is
// no usable one is chosen from the range, and its text shows the unit drawn.
TEST_F(GraphFilesTest, AxisTextsThatGiveNoUsableRangeAreSavedAsTypedAndOpenedWithTheDrawingsRanges)
{
    // Row 1: "abc" gives the start x range −3,5 to 16,3. Row 2: the ranges 2 to 2 and 10 to −10
    // become 2 to 3 and 10 to 11. Row 3: the units "0" and "x" become 2 and 0,5. Row 4: the empty
    // MiniY gives the start y range −3,3 to 10,7, the unit 0,001 becomes 2 and the unit −1 becomes
    // 1.
    const std::vector<AxisCase> cases{
        {{"abc", "5", "-1", "4", "1", "1"}, {-3.5, 16.3, -1, 4, 1, 1}},
        {{"2", "2", "10", "-10", "0,25", "0,5"}, {2, 3, 10, 11, 0.25, 0.5}},
        {{"0", "24", "0", "5", "0", "x"}, {0, 24, 0, 5, 2, 0.5}},
        {{"0", "24", "", "1E999", "0,001", "-1"}, {0, 24, -3.3, 10.7, 2, 1}},
    };
    graph.Edit([](GraphContent& c) { c.functions[0].FavX = "x^2"; });
    for (const AxisCase& c : cases) {
        graph.Edit([&c](GraphContent& content) {
            AxisFields& a = content.axes;
            std::tie(a.MiniX, a.MaksiX, a.MiniY, a.MaksiY, a.EnhetX, a.EnhetY) =
                std::tie(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4], c.texts[5]);
        });
        ASSERT_TRUE(SaveGraphFile(graph, "akser", nullptr)) << c.texts[0].toStdString();
        // The first line runs up to its "\r"; it must hold the six texts exactly as typed,
        // followed by the grid fields 1,1.
        const QByteArray line1 = ReadAll(Path("akser.tvk")).split('\r')[0];
        EXPECT_EQ(QString::fromLatin1(line1), QStringLiteral(R"("%1","%2","%3","%4","%5","%6",1,1)")
                                                   .arg(c.texts[0], c.texts[1], c.texts[2], c.texts[3],
                                                        c.texts[4], c.texts[5]));

        Graph other;
        ASSERT_TRUE(OpenGraphFile(other, "akser.tvk", nullptr));
        AxisRecord shown = CollectGraphFile(graph.Content()).axis;
        // The expected record is the saved one with only the unit texts replaced by the units the
        // drawing chose.
        shown.EnhetX = QLocaleText(c.state[4]);
        shown.EnhetY = QLocaleText(c.state[5]);
        EXPECT_EQ(CollectGraphFile(other.Content()).axis, shown);
        EXPECT_EQ(other.Slot(0).FavX, "x^2");
        const GraphState& v = other.State();
        const std::array<double, 6> state{v.Xmin, v.Xmaks, v.Ymin, v.Ymaks, v.Xenh, v.Yenh};
        for (std::size_t i = 0; i < state.size(); ++i)
            EXPECT_NEAR(state[i], c.state[i], 1e-12) << c.texts[0].toStdString() << " " << i;
    }
    EXPECT_TRUE(messages.isEmpty());
}

// What a file holds that cannot be drawn (here a unit and a sample count) is repaired when it is
// opened, in the one change the opening makes; the redraw that follows changes nothing more.
TEST_F(GraphFilesTest, OpeningRepairsWhatCannotBeDrawnInOneChange)
{
    graph.Edit([](GraphContent& c) {
        c.axes.EnhetX = "0";
        c.functions[1].FavX = "x^2";
        c.functions[1].AntPlott = "abc";
    });
    ASSERT_TRUE(SaveGraphFile(graph, "reparer", nullptr));
    // The unit texts "0" and "1" appear just before the grid fields, as typed, so the repair below
    // happens only when the file is opened.
    ASSERT_TRUE(ReadAll(Path("reparer.tvk")).contains(R"("0","1",1,1)")) << "the texts are saved as typed";

    Hovedvindu window;
    // Pending events run before the spy is made, so changes from setting up the window are not
    // counted.
    QCoreApplication::processEvents();
    QSignalSpy changes(&window.graph(), &Graph::Changed);
    ASSERT_TRUE(OpenGraphFile(window.graph(), "reparer.tvk", nullptr));
    QCoreApplication::processEvents();
    // A full redraw after the open must not add a change of its own, which the count of one
    // checks.
    window.Oppdater(Hva::alt);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(window.graph().State().Xenh, 1);  // what the start range chooses
    EXPECT_EQ(window.graph().Axes().EnhetX, "1");
    // The sample count "abc" is repaired to "50", and the plan draws g(x) with 50 samples.
    EXPECT_EQ(window.graph().Slot(1).AntPlott, "50");
    ASSERT_TRUE(window.plan().curves[1].has_value());
    EXPECT_EQ(window.plan().curves[1]->antall, 50);
}

// Shows the window at its full size and lets it draw there.
void ShowDrawn(Hovedvindu& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

// Where the window shows the exercise's point labels: the pixel nearest each place.
QPoint NearestPixel(Hovedvindu& w, double left, double top)
{
    // ToDevice maps a place in graph units to device pixels; rounding each coordinate gives the
    // pixel a label is expected at.
    const QPointF p = w.graphView()->surface().ToDevice(left, top);
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

QLabel* PointLabel(Hovedvindu& w, int i)
{
    // The labels are found by object name, "P0" and "P1", among the view's children.
    return w.graphView()->findChild<QLabel*>(QStringLiteral("P%1").arg(i));
}

// Places of the exercise's controls that lie between the pixels of the window.
const QByteArray OffGridExercise =
    R"x(#TRUE#,#TRUE#,#TRUE#,"2*x",#TRUE#,#TRUE#,#TRUE#,#TRUE#,#TRUE#,1.234567,-2.25,-1.1,7.777,-2.244,-3.141593,"(1 , 2)","(8 , 3)")x";

TEST_F(GraphFilesTest, OpeningAndSavingAgainWritesTheSameBytesAlsoForPlacesBetweenPixels)
{
    QList<QByteArray> lines = Saved(graph).split('\n');
    lines[15] = OffGridExercise + '\r';
    const QByteArray original = lines.join('\n');
    WriteAll(Path("steder.tvk"), original);

    Hovedvindu opened;
    ShowDrawn(opened);
    ASSERT_TRUE(OpenGraphFile(opened.graph(), "steder.tvk", nullptr));
    QCoreApplication::processEvents();
    ASSERT_NE(PointLabel(opened, 1), nullptr);
    EXPECT_TRUE(PointLabel(opened, 1)->isVisible());
    EXPECT_EQ(PointLabel(opened, 1)->text(), "(8 , 3)");
    // The label stands at the pixel nearest its place, while the place itself is kept unrounded.
    EXPECT_EQ(PointLabel(opened, 1)->pos(), NearestPixel(opened, 7.777, -3.141593));
    ASSERT_TRUE(SaveGraphFile(opened.graph(), "igjen", nullptr));
    // Saving writes the places from the file rather than ones read back from pixels, so the bytes
    // match.
    EXPECT_EQ(ReadAll(Path("igjen.tvk")), original);

    // A new view shows the labels at their places in it and keeps those places.
    GraphState view = opened.graph().State();
    view.Xmin = -10;
    // Moving Xmin to −10 moves the labels on screen. The saved exercise line must still hold the
    // original places.
    opened.graph().Change(WithView(opened.graph().Content(), view));
    QCoreApplication::processEvents();
    EXPECT_EQ(PointLabel(opened, 0)->pos(), NearestPixel(opened, -1.1, -2.244));
    ASSERT_TRUE(SaveGraphFile(opened.graph(), "zoomet", nullptr));
    EXPECT_EQ(ReadAll(Path("zoomet.tvk")).split('\n')[15], lines[15]);
    EXPECT_TRUE(messages.isEmpty());
}

// Pixels near the grid colour on the window's picture.
int GridPixels(Hovedvindu& w)
{
    const QImage& image = w.graphView()->surface().Image();
    const QColor grid = ToQColor(Colours::GridLines);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as grid colour when its red, green and blue differences from the grid
            // colour add up to under 12; this allows for smoothed edges.
            if (std::abs(c.red() - grid.red()) + std::abs(c.green() - grid.green()) + std::abs(c.blue() - grid.blue()) < 12)
                ++count;
        }
    return count;
}

TEST_F(GraphFilesTest, GridFieldsOfZeroGiveNoGridLines)
{
    QByteArray bytes = Saved(graph);
    // The two grid fields at the end of the first line are set from 1,1 to 0,0.
    bytes.replace("\"1\",\"1\",1,1\r\n", "\"1\",\"1\",0,0\r\n");
    WriteAll(Path("grid.tvk"), bytes);
    Hovedvindu window;
    ShowDrawn(window);
    // The fresh window must draw some grid, or the zero count after opening would prove nothing.
    ASSERT_GT(GridPixels(window), 0);
    ASSERT_TRUE(OpenGraphFile(window.graph(), "grid.tvk", nullptr));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.graph().State().hst, 0);
    EXPECT_EQ(window.graph().State().vst, 0);
    EXPECT_FALSE(window.graph().Axes().Hlinjer);
    EXPECT_FALSE(window.graph().Axes().Vlinjer);
    EXPECT_EQ(GridPixels(window), 0);
}

}  // namespace
