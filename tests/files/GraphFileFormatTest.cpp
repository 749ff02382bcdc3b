// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileFormat.h"
#include "files/Windows1252.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace {

// The record of a freshly started program: what its dialogs hold before anything is typed.
GraphFile StartRecord()
{
    // The axis texts use comma decimals. The three function slots differ only in colour, and the
    // points are numbered i - 3, giving -3 to 6.
    GraphFile file;
    file.axis = {"-3,5", "16,3", "-3,3", "10,7", "1", "1", 1, 1};
    // The colours are written as decimal integers: 0x0000FF is 255, 0x00C000 is 49152 and 0xFF0000
    // is 16711680, as StartLines shows.
    const std::array<std::int32_t, 3> colours{0x0000FF, 0x00C000, 0xFF0000};
    for (int i = 0; i < 3; ++i)
        file.functionSlots[i] = {1, "50", "", "-3,5", "16,3", 1, 1, colours[i]};
    for (int i = 0; i < 10; ++i)
        file.points[i] = {0, QString::number(i - 3), ""};
    file.r.fill(23);
    return file;
}

// Each line is encoded as Windows-1252 and ends in CR LF, the last line included.
QByteArray Lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToWindows1252(line) + "\r\n";
    return bytes;
}

QStringList StartLines()
{
    // There are 16 lines in all: the axes, three function slots, ten points, the marker sizes and
    // the exercise. Texts are quoted, truth values are written #FALSE# and numbers are bare.
    QStringList lines{R"("-3,5","16,3","-3,3","10,7","1","1",1,1)",
                      R"(1,"50","","-3,5","16,3",1,1,255)",
                      R"(1,"50","","-3,5","16,3",1,1,49152)",
                      R"(1,"50","","-3,5","16,3",1,1,16711680)"};
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral(R"(0,"%1","")").arg(i - 3);
    lines << "23,23,23,23,23,23,23,23,23,23"
          << R"(#FALSE#,#FALSE#,#FALSE#,"",#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,"","")";
    return lines;
}

// A graph that uses every field with a value other than the start value. Its positions have
// at most seven significant digits, all that the file keeps of them.
GraphFile FullRecord()
{
    GraphFile file;
    file.axis = {"-2,25", "7.5", "-1E-3", "1,5E3", "0,25", "250", 0, 1};
    // The cast makes the colour a negative 32-bit value, so the round trip must keep the sign bit.
    file.functionSlots[0] = {0, "120", "x÷2+sin(x)^2", "-1,5", "2,75", 0, 3, static_cast<std::int32_t>(0x80000005)};
    file.functionSlots[1] = {1, "abc", "(x-1)*(x+1), æøå ÆØÅ €", "", "x", 1, 2, 0x0080C0FF};
    file.functionSlots[2] = {0, "", "", "1,0", "1.0", 1, 1, 0};
    for (int i = 0; i < 10; ++i)
        file.points[i] = {0x1000 * i, QStringLiteral("%1,5").arg(i), i % 2 ? QString() : QStringLiteral("-0,%1").arg(i)};
    file.r = {20, 30, 40, 50, 60, 0, 23, 1000, 32767, 21};
    file.exercise = {true, true, true, "2*x+1,5", true, false, true, true, true,
                     -0.25f, 3.140625f, 1.0e-7f, -123456.7f, 3.0e38f, 0.1f, "(2,3 , -0,45)", "(12 , 8)"};
    return file;
}

TEST(GraphFileWriter, FreshProgramWritesTheKnownLinesByteForByte)
{
    EXPECT_EQ(EncodeGraphFile(StartRecord()), Lines(StartLines()));
}

TEST(GraphFileWriter, DecimalNumbersAreSinglePrecisionWithoutTheLeadingBlank)
{
    const std::vector<std::pair<float, QByteArray>> cases{
        {2.5f, "2.5"}, {-0.25f, "-.25"}, {0.0f, "0"}, {0.1f, ".1"}, {1.0e20f, "1E+20"},
        {-1.5e-7f, "-1.5E-07"}, {3.14159274f, "3.141593"}, {12.0f, "12"}};
    for (const auto& [value, text] : cases) {
        GraphFile file = StartRecord();
        file.exercise.RLeft = value;
        const QByteArray line16 = EncodeGraphFile(file).split('\n')[15];
        EXPECT_EQ(line16.split(',')[9], text) << value;
    }
}

TEST(GraphFileWriter, CharactersOfWindows1252AreOneByteEach)
{
    GraphFile file = StartRecord();
    file.functionSlots[0].FavX = "x÷2æøå€";
    const QByteArray line2 = EncodeGraphFile(file).split('\n')[1];
    // ÷, æ, ø, å and € each become one byte: F7, E6, F8, E5 and 80. The line ends in CR because
    // the split was on LF.
    EXPECT_EQ(line2, QByteArray("1,\"50\",\"x\xF7" "2\xE6\xF8\xE5\x80\",\"-3,5\",\"16,3\",1,1,255\r"));
}

TEST(GraphFileFormat, ReadingWhatWasWrittenGivesEveryFieldBack)
{
    const GraphFile full = FullRecord();
    const GraphFile read = DecodeGraphFile(EncodeGraphFile(full));
    EXPECT_EQ(read.axis, full.axis);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.functionSlots[i], full.functionSlots[i]) << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(read.points[i], full.points[i]) << i;
    EXPECT_EQ(read.r, full.r);
    EXPECT_EQ(read.exercise, full.exercise);
    // The known start lines must also decode to exactly the start record.
    EXPECT_EQ(DecodeGraphFile(Lines(StartLines())), StartRecord());
}

TEST(GraphFileReader, TakesTheLooserFormsThatOtherWritersUse)
{
    QStringList lines = StartLines();
    // The looser forms are blanks around #FALSE#, a comma inside quotes, "1.", a lower-case e,
    // "2E+3", "-.5" and a bare integer.
    lines[15] = R"(#TRUE#,#FALSE#, #FALSE# ,"a, b",#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,1.,-0.5,5e-1,2E+3,-.5,7,"","")";
    QByteArray bytes = Lines(lines);
    // The reader must take LF-only line ends and a last line with no line end.
    bytes.replace("\r\n", "\n");
    bytes.chop(1);  // no line end after the last line
    const ExerciseRecord e = DecodeGraphFile(bytes).exercise;
    EXPECT_TRUE(e.Oppgave);
    EXPECT_EQ(e.ToPunkter, "a, b");
    EXPECT_EQ(e.RLeft, 1.0f);
    EXPECT_EQ(e.RTop, -0.5f);
    EXPECT_EQ(e.P0Left, 0.5f);
    EXPECT_EQ(e.P1Left, 2000.0f);
    EXPECT_EQ(e.P0Top, -0.5f);
    EXPECT_EQ(e.P1Top, 7.0f);
}

struct BrokenFile {
    const char* what;
    std::function<QByteArray()> bytes;
    const char* inMessage;
};

QByteArray WithLine(int index, const QString& line)
{
    QStringList lines = StartLines();
    lines[index] = line;
    return Lines(lines);
}

TEST(GraphFileReader, RefusesBrokenFilesWithAMessageThatSaysWhere)
{
    const std::vector<BrokenFile> cases{
        {"empty", [] { return QByteArray(); }, "tom"},
        {"15 lines", [] { return Lines(StartLines().mid(0, 15)); }, "15 linjer"},
        {"17 lines", [] { return Lines(StartLines() << "23"); }, "17 linjer"},
        {"text without its closing quote", [] { return WithLine(4, R"(0,"-3,"")"); }, "Linje 5"},
        {"number where a truth value belongs", [] { return WithLine(15, QString(StartLines()[15]).replace(0, 7, "1")); },
         "Linje 16, felt 1"},
        {"10 MB of garbage", [] { return QByteArray(10 * 1024 * 1024, 'x'); }, "for stor"},
        {"an undefined Windows-1252 byte", [] { return Lines(StartLines()).replace("\"-2\"", "\"\x81\""); }, "tegn"},
        {"a NUL byte", [] { return Lines(StartLines()).replace("\"-2\"", QByteArray("\"\0\"", 3)); }, "tegn"},
        {"a lone CR inside a line", [] { return Lines(StartLines()).replace("\"-2\"", "\"\r\""); }, "Linje 6"},
        {"a number where a text belongs", [] { return WithLine(0, R"(-3.5,"16,3","-3,3","10,7","1","1",1,1)"); },
         "Linje 1, felt 1"},
        {"a text where a number belongs", [] { return WithLine(14, R"("23",23,23,23,23,23,23,23,23,23)"); },
         "Linje 15, felt 1"},
        {"too many fields", [] { return WithLine(4, R"(0,"-3","",1)"); }, "Linje 5 har flere felt"},
        {"too few fields", [] { return WithLine(14, "23,23,23"); }, "Linje 15 slutter"},
        {"an empty number", [] { return WithLine(1, R"(,"50","","-3,5","16,3",1,1,255)"); }, "Linje 2, felt 1"},
        {"a check value of 2", [] { return WithLine(1, R"(2,"50","","-3,5","16,3",1,1,255)"); }, "fra 0 til 1"},
        {"a line width of 9", [] { return WithLine(2, R"(1,"50","","-3,5","16,3",1,9,255)"); }, "Linjetykkelsen for g(x)"},
        {"a colour beyond 32 bits", [] { return WithLine(6, R"(4294967295,"-1","")"); }, "Fargen for punkt 2"},
        {"a marker size below zero", [] { return WithLine(14, "23,23,23,-1,23,23,23,23,23,23"); }, "punkt 3"},
        {"junk after a text", [] { return WithLine(5, R"(0,"-2"x,"")"); }, "Linje 6"},
        {"a position beyond single precision", [] { return Lines(StartLines()).replace(",0,0,0,", ",1E+39,0,0,"); },
         "Linje 16, felt 10"},
        {"a position that is no number", [] { return Lines(StartLines()).replace(",0,0,0,", ",1.2.3,0,0,"); },
         "Linje 16, felt 10"},
    };
    // Being accepted is a failure. Only GraphFileFault is caught, so any other exception ends the
    // test.
    for (const BrokenFile& broken : cases) {
        try {
            DecodeGraphFile(broken.bytes());
            ADD_FAILURE() << broken.what << ": accepted";
        } catch (const GraphFileFault& fault) {
            EXPECT_TRUE(fault.message.contains(QString::fromUtf8(broken.inMessage)))
                << broken.what << ": " << fault.message.toStdString();
        }
    }
}

TEST(GraphFileWriter, RefusesWhatTheFormatCannotCarryNamingTheField)
{
    // Slots 0 to 2 are named f(x), g(x) and h(x), and points keep their index, so points[7] is
    // "punkt 7". The writer refuses a double quote, characters outside Windows-1252, a tab in the
    // plot count and a line width of 0.
    const std::vector<std::tuple<std::function<void(GraphFile&)>, const char*>> cases{
        {[](GraphFile& f) { f.functionSlots[1].FavX = "x\"2"; }, "Uttrykket g(x) inneholder tegnet «\"»"},
        {[](GraphFile& f) { f.points[7].YPunkt = "√2"; }, "y for punkt 7 inneholder tegnet «√»"},
        {[](GraphFile& f) { f.exercise.ToPunkter = QString::fromUtf8("x😀"); }, "Svaret i oppgaven inneholder tegnet «😀»"},
        {[](GraphFile& f) { f.functionSlots[0].AntPlott = "5\t0"; }, "«Plott» for f(x)"},
        {[](GraphFile& f) { f.axis.MiniY = "-3\"5"; }, "«Fra y» inneholder tegnet «\"»"},
        {[](GraphFile& f) { f.axis.EnhetX = "√2"; }, "«x-enhet» inneholder tegnet «√»"},
        {[](GraphFile& f) { f.functionSlots[2].DrawWidth = 0; }, "Linjetykkelsen for h(x)"},
    };
    for (const auto& [change, inMessage] : cases) {
        GraphFile file = StartRecord();
        change(file);
        try {
            EncodeGraphFile(file);
            ADD_FAILURE() << inMessage << ": written";
        } catch (const GraphFileFault& fault) {
            EXPECT_TRUE(fault.message.contains(QString::fromUtf8(inMessage))) << fault.message.toStdString();
        }
    }
}

// The axis dialog's boxes hold whatever the pupil typed, also when OK would refuse it; the file
// keeps them as they are, in both directions.
TEST(GraphFileFormat, AxisTextsThatGiveNoUsableRangeAreWrittenAndReadAsTyped)
{
    // None of these axis texts gives a usable range, yet each is written exactly as typed and read
    // back unchanged.
    const std::vector<std::pair<AxisRecord, QString>> cases{
        {{"abc", "16,3", "-3,3", "to", "1", "1", 1, 1}, R"("abc","16,3","-3,3","to","1","1",1,1)"},
        {{"2", "2", "10,7", "-3,3", "1", "1", 1, 0}, R"("2","2","10,7","-3,3","1","1",1,0)"},
        {{"-3,5", "16,3", "-3,3", "10,7", "0", "-1", 0, 1}, R"("-3,5","16,3","-3,3","10,7","0","-1",0,1)"},
        {{"", "", " ", "1,5,", "1E999", "x", 0, 0}, R"("",""," ","1,5,","1E999","x",0,0)"},
    };
    for (const auto& [axis, line] : cases) {
        GraphFile file = StartRecord();
        file.axis = axis;
        const QByteArray bytes = EncodeGraphFile(file);
        // Only the first line, the axis line, is compared with the expected text.
        EXPECT_EQ(bytes.left(bytes.indexOf("\r\n")), ToWindows1252(line));
        EXPECT_EQ(DecodeGraphFile(WithLine(0, line)).axis, axis) << line.toStdString();
    }
}

TEST(GraphFileFormat, AxisTextsWithADecimalPointAreReadAsTheAxisDialogReadsThem)
{
    GraphFile file = StartRecord();
    file.axis.MiniX = "-2.5";
    // A decimal point is not turned into a comma; the text comes back as "-2.5".
    EXPECT_EQ(DecodeGraphFile(EncodeGraphFile(file)).axis.MiniX, "-2.5");
}

TEST(Windows1252, EveryPrintableByteStandsForOneCharacterAndBack)
{
    // For each byte the reader accepts as text, decoding and then encoding must return the same
    // single byte.
    int printable = 0;
    for (int value = 0; value < 256; ++value) {
        const QByteArray byte(1, static_cast<char>(value));
        if (!IsWindows1252Text(byte[0]))
            continue;
        ++printable;
        const QString text = FromWindows1252(byte);
        EXPECT_TRUE(FirstUnencodable(text).isEmpty()) << value;
        EXPECT_EQ(ToWindows1252(text), byte) << value;
    }
    // 256 - 32 - 1 - 5 = 218 printable bytes.
    EXPECT_EQ(printable, 256 - 32 - 1 - 5);  // controls, DEL and the five undefined bytes
    // 0x80, 0x96 and 0x9F decode to €, an en dash and Ÿ.
    EXPECT_EQ(FromWindows1252("\x80\x96\x9F"), QString::fromUtf8("€–Ÿ"));
    // FirstUnencodable returns the first character Windows-1252 cannot hold, or an empty text when
    // there is none.
    EXPECT_EQ(FirstUnencodable(QString::fromUtf8("ab∞c")), QString::fromUtf8("∞"));
}

}  // namespace
