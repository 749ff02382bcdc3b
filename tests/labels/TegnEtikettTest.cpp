// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/Etikett.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

void PrintTo(const QString& tekst, std::ostream* ut)
{
    *ut << '"' << tekst.toStdString() << '"';
}

namespace {

const QString EnDash = QString(QChar(0x2013));

// The Times New Roman fonts of a label: 16 points, or 10 in an exponent.
struct Skrift {
    double storrelse;
    bool kursiv;
};
constexpr Skrift Rett{16, false};
constexpr Skrift Kursiv{16, true};
constexpr Skrift Liten{10, false};
constexpr Skrift LitenKursiv{10, true};

// Where a run starts: horizontal layout units after the end of the run before it (the label's
// start for the first), after where the numerator or the denominator starts when each is
// centred on the wider part, or after the wider part's end.
enum class Anker { Forrige, Teller, Nevner, Brok };
struct Plass {
    Anker anker;
    double luft;
};
constexpr double SpaceAfterFraction = 60;  // a fraction leaves this much after its wider part
constexpr Plass Etter(double luft = 0) { return {Anker::Forrige, luft}; }
constexpr Plass Teller(double luft = 0) { return {Anker::Teller, luft}; }
constexpr Plass Nevner(double luft) { return {Anker::Nevner, luft}; }
constexpr Plass EtterBrok(double luft) { return {Anker::Brok, SpaceAfterFraction + luft}; }

// One run of text as the label draws it; dy in vertical layout units below the label's top.
struct Glyf {
    QString tekst;
    Skrift skrift;
    double dy;
    Plass x;
};

// The fraction that opens a label's expression: the texts its numerator and its denominator
// are measured by, in the upright 16-point font.
struct Brok {
    QString teller, nevner;
};

// A label of slot nr: what is typed, its fraction if one is stacked, and the runs of its
// expression; the function's name before them is the same in every case.
struct Fall {
    std::int16_t nr;
    QString tekst;
    std::optional<Brok> brok;
    std::vector<Glyf> glyfer;
};

const Fall Fallene[] = {
    {2, "1", {}, {{"1", Rett, 0, Etter()}}},
    // The exponent is raised and small; "+" and "-" get room on either side.
    {0, "x^2+1", {}, {{"x", Kursiv, 0, Etter()}, {"2", Liten, -50, Etter()}, {"+", Rett, 0, Etter(30)},
                      {"1", Rett, 0, Etter(30)}}},
    // No times sign; the minus is a raised dash.
    {1, "2*x-3", {}, {{"2", Rett, 0, Etter()}, {"x", Kursiv, 0, Etter()}, {EnDash, Rett, -30, Etter(30)},
                      {"3", Rett, 0, Etter(30)}}},
    // A times sign between two numbers is drawn as a dot on the base line, which ends the
    // exponent (x²·3, not x²³); a parenthesis ends it too. Elsewhere the sign is left out.
    {0, "x^2*3(1)2^x", {}, {{"x", Kursiv, 0, Etter()}, {"2", Liten, -50, Etter()}, {"\u00B7", Rett, 0, Etter()},
                            {"3", Rett, 0, Etter()},
                            {"(", Rett, 0, Etter(15)}, {"1", Rett, 0, Etter(15)}, {")", Rett, 0, Etter(15)},
                            {"2", Rett, 0, Etter(15)}, {"x", LitenKursiv, -50, Etter()}}},
    // A bracket right after "^" is raised with all it holds, signs and operators too, up to its own
    // closing bracket: 2 to the power -x and then +1, never the product 2(÷x).
    {0, "2^(÷x-1)+1", {}, {{"2", Rett, 0, Etter()}, {"(", Liten, -50, Etter(15)}, {"÷", Liten, -50, Etter(15)},
                           {"x", LitenKursiv, -50, Etter()}, {EnDash, Liten, -80, Etter(30)},
                           {"1", Liten, -50, Etter(30)}, {")", Liten, -50, Etter(15)}, {"+", Rett, 0, Etter(45)},
                           {"1", Rett, 0, Etter(30)}}},
    {0, "2*3", {}, {{"2", Rett, 0, Etter()}, {"\u00B7", Rett, 0, Etter()}, {"3", Rett, 0, Etter()}}},
    // A function's name is drawn whole, in lower case and with a blank after it, at the size and
    // on the base line the text before it left; log is ln, the natural logarithm, and sqr is √.
    {0, "2^3sin(x)", {}, {{"2", Rett, 0, Etter()}, {"3", Liten, -50, Etter()}, {"sin ", Liten, 0, Etter()},
                          {"(", Rett, 0, Etter(15)}, {"x", Kursiv, 0, Etter(15)}, {")", Rett, 0, Etter(15)}}},
    {0, "COS(X)", {}, {{"cos ", Rett, 0, Etter()}, {"(", Rett, 0, Etter(15)}, {"X", Kursiv, 0, Etter(15)},
                       {")", Rett, 0, Etter(15)}}},
    {0, "cos(x)", {}, {{"cos ", Rett, 0, Etter()}, {"(", Rett, 0, Etter(15)}, {"x", Kursiv, 0, Etter(15)},
                       {")", Rett, 0, Etter(15)}}},
    {0, "Log(2)", {}, {{"ln ", Rett, 0, Etter()}, {"(", Rett, 0, Etter(15)}, {"2", Rett, 0, Etter(15)},
                       {")", Rett, 0, Etter(15)}}},
    {0, "sqr(x)", {}, {{"√", Rett, 0, Etter()}, {"(", Rett, 0, Etter(15)}, {"x", Kursiv, 0, Etter(15)},
                       {")", Rett, 0, Etter(15)}}},
    {0, "exp(x)", {}, {{"exp ", Rett, 0, Etter()}, {"(", Rett, 0, Etter(15)}, {"x", Kursiv, 0, Etter(15)},
                       {")", Rett, 0, Etter(15)}}},
    // Every name of the language, longer ones before the shorter ones they hold, and blanks
    // between the letters of a name, which the language passes over.
    {0, "tan asin acos atan abs E X P sinx", {},
     {{"tan ", Rett, 0, Etter()}, {"asin ", Rett, 0, Etter()}, {"acos ", Rett, 0, Etter()},
      {"atan ", Rett, 0, Etter()}, {"abs ", Rett, 0, Etter()}, {"exp ", Rett, 0, Etter()},
      {"sin ", Rett, 0, Etter()}, {"x", Kursiv, 0, Etter()}}},
    // pi is π and the exponent mark of a number E, where a digit stands, raised in an exponent;
    // a letter of no name is not drawn.
    {0, "2*pi", {}, {{"2", Rett, 0, Etter()}, {"π", Rett, 0, Etter()}}},
    {0, "x^pi", {}, {{"x", Kursiv, 0, Etter()}, {"π", Liten, -50, Etter()}}},
    {0, "2E3", {}, {{"2", Rett, 0, Etter()}, {"E", Rett, 0, Etter()}, {"3", Rett, 0, Etter()}}},
    {0, "2^1E÷3y", {}, {{"2", Rett, 0, Etter()}, {"1", Liten, -50, Etter()}, {"E", Liten, -50, Etter()},
                        {"÷", Liten, 0, Etter()}, {"3", Liten, -50, Etter()}}},
    {0, "÷x^2¤", {}, {{"÷", Rett, 0, Etter()}, {"x", Kursiv, 0, Etter()}, {"2", Liten, -50, Etter()},
                      {"¤", Liten, 0, Etter()}}},
    {0, "   ", {}, {}},
    // Both parts are centred on the wider one, without their outer parentheses.
    {0, "(x+1)/(x-1)", Brok{"xm1", "xm1"},
     {{"x", Kursiv, -200, Teller()}, {"+", Rett, -200, Etter(30)}, {"1", Rett, -200, Etter(30)},
      {"x", Kursiv, 200, Nevner(30)}, {EnDash, Rett, 170, Etter(30)}, {"1", Rett, 200, Etter(30)}}},
    {0, "1/2", Brok{"1", "2"}, {{"1", Rett, -200, Teller()}, {"2", Rett, 200, Nevner(30)}}},
    {0, "1/22+3", Brok{"1", "22"},
     {{"1", Rett, -200, Teller()}, {"2", Rett, 200, Nevner(30)}, {"2", Rett, 200, Etter()},
      {"+", Rett, 0, EtterBrok(30)}, {"3", Rett, 0, Etter(30)}}},
    // The denominator starts unraised and full size.
    {0, "(x^2)/(4)", Brok{"x2", "4"},
     {{"x", Kursiv, -200, Teller()}, {"2", Liten, -250, Etter()}, {"4", Rett, 200, Nevner(30)}}},
    // The dot between two numbers is measured and drawn in a part as well.
    {0, "(2*3)/(4)", Brok{"2\u00B73", "4"},
     {{"2", Rett, -200, Teller()}, {"\u00B7", Rett, -200, Etter()}, {"3", Rett, -200, Etter()},
      {"4", Rett, 200, Nevner(30)}}},
    // A numerator writes x in lower case, the negative sign as a dash and the letters of the
    // function names without a blank; a denominator writes x as typed and no other letter.
    {0, "(X)/(X)", Brok{"X", "X"}, {{"x", Kursiv, -200, Teller()}, {"X", Kursiv, 200, Nevner(30)}}},
    {0, "(÷x)/(÷x)", Brok{"÷x", "÷x"},
     {{EnDash, Rett, -200, Teller()}, {"x", Kursiv, -200, Etter()}, {"÷", Rett, 200, Nevner(30)},
      {"x", Kursiv, 200, Etter()}}},
    // Both parts draw the names whole, without a blank; ln and √ included.
    {0, "(SIN(x)+log(x))/(TAN(X))", Brok{"SIN(x)mlog(x)", "TAN(X)"},
     {{"sin", Rett, -200, Teller()}, {"(", Rett, -200, Etter()}, {"x", Kursiv, -200, Etter()},
      {")", Rett, -200, Etter()}, {"+", Rett, -200, Etter(30)}, {"ln", Rett, -200, Etter(30)},
      {"(", Rett, -200, Etter()}, {"x", Kursiv, -200, Etter()}, {")", Rett, -200, Etter()},
      {"tan", Rett, 200, Nevner(30)}, {"(", Rett, 200, Etter()}, {"X", Kursiv, 200, Etter()},
      {")", Rett, 200, Etter()}}},
    {0, "(pi*sqr(x))/(exp(x)^pi)", Brok{"pisqr(x)", "exp(x)pi"},
     {{"π", Rett, -200, Teller()}, {"√", Rett, -200, Etter()}, {"(", Rett, -200, Etter()},
      {"x", Kursiv, -200, Etter()}, {")", Rett, -200, Etter()}, {"exp", Rett, 200, Nevner(30)},
      {"(", Rett, 200, Etter()}, {"x", Kursiv, 200, Etter()}, {")", Rett, 200, Etter()},
      {"π", Liten, 150, Etter()}}},
    // A denominator ending in x leaves the rest italic; one ending in its parenthesis does not.
    {0, "1/x+1", Brok{"1", "x"},
     {{"1", Rett, -200, Teller()}, {"x", Kursiv, 200, Nevner(30)}, {"+", Kursiv, 0, EtterBrok(30)},
      {"1", Kursiv, 0, Etter(30)}}},
    {0, "x/(x)+1", Brok{"x", "x"},
     {{"x", Kursiv, -200, Teller()}, {"x", Kursiv, 200, Nevner(30)}, {"+", Rett, 0, EtterBrok(30)},
      {"1", Rett, 0, Etter(30)}}},
    // The character right after a fraction stands at its denominator's height.
    {0, "1/(2)(x)", Brok{"1", "2"},
     {{"1", Rett, -200, Teller()}, {"2", Rett, 200, Nevner(30)}, {"(", Rett, 200, EtterBrok(15)},
      {"x", Kursiv, 0, Etter(15)}, {")", Rett, 0, Etter(15)}}},
    // An empty numerator leaves only the bar and the denominator.
    {0, "/2", Brok{"", "2"}, {{"2", Rett, 200, Nevner(30)}}},
    // An overlapping fraction is drawn once, as the first "/" finds it.
    {0, "1/2/3", Brok{"1", "23"},
     {{"1", Rett, -200, Teller()}, {"2", Rett, 200, Nevner(30)}, {"3", Rett, 200, Etter(30)}}},
};

// A graph 12800 by 9600 units large, so that a layout unit is one unit both ways: h = v = 1.
class TegnEtikettTest : public testing::Test {
protected:
    static constexpr double X = 1000.0;  // where the label starts
    static constexpr double Y = 2000.0;
    static constexpr Colour Farge = Colours::Blue;

    TegnEtikettTest() : surface(QSize(1280, 960), 1.0)
    {
        surface.ScaleWidth = 12800;
        surface.ScaleHeight = 9600;
        state.Xmin = 0;
        state.Xmaks = 12800;
        state.Ymin = 0;
        state.Ymaks = 9600;
    }

    // The texts of the label, the function's name left out.
    std::vector<SurfaceOp> Skriv(const QString& tekst)
    {
        SkrivEtikett(surface, state, 0, tekst, X, Y, Farge);
        std::vector<SurfaceOp> tekster = surface.OpsOfKind(SurfaceOp::Kind::Text);
        tekster.erase(tekster.begin(), tekster.begin() + 4);
        return tekster;
    }

    double Bredde(const QString& tekst, double storrelse = 16.0, bool kursiv = false)
    {
        surface.FontName = "Times New Roman";
        surface.FontSize = storrelse;
        surface.FontItalic = kursiv;
        return surface.TextWidth(tekst);
    }
    double Slutt(const SurfaceOp& op) { return op.x1 + Bredde(op.text, op.font.size, op.font.italic); }

    static QStringList Tekstene(const std::vector<SurfaceOp>& ops)
    {
        QStringList tekster;
        for (const SurfaceOp& op : ops)
            tekster << op.text;
        return tekster;
    }

    // Draws the label of the case at (x, y), with h and v surface units to the layout unit, and
    // checks every run, the name's included, and the fraction's bar.
    void ForventEtikett(const Fall& f, double x, double y, double h, double v, double toleranse)
    {
        SCOPED_TRACE(f.tekst.toStdString());
        surface.ops.clear();
        SkrivEtikett(surface, state, f.nr, f.tekst, x, y, Farge);
        std::vector<Glyf> glyfer{{QString("fgh"[f.nr]), Kursiv, 0, Etter()}, {"(", Rett, 0, Etter(40)},
                                 {"x", Kursiv, 0, Etter()}, {") = ", Rett, 0, Etter()}};
        glyfer.insert(glyfer.end(), f.glyfer.begin(), f.glyfer.end());
        const auto ops = surface.OpsOfKind(SurfaceOp::Kind::Text);
        ASSERT_EQ(ops.size(), glyfer.size());

        const double x0 = Slutt(ops[3]);  // the expression, and the fraction that opens it, start here
        const Brok brok = f.brok.value_or(Brok{});
        const double bredest = std::max(Bredde(brok.teller), Bredde(brok.nevner));
        double anker[] = {x, x0 + (bredest - Bredde(brok.teller)) / 2, x0 + (bredest - Bredde(brok.nevner)) / 2,
                          x0 + bredest};  // in the order of Anker
        for (std::size_t k = 0; k < glyfer.size(); ++k) {
            const Glyf& g = glyfer[k];
            const SurfaceOp& op = ops[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(op.text, g.tekst);
            EXPECT_EQ(op.font.name, "Times New Roman");
            EXPECT_EQ(op.font.size, g.skrift.storrelse);
            EXPECT_EQ(op.font.italic, g.skrift.kursiv);
            EXPECT_EQ(op.colour, Farge);
            EXPECT_NEAR(op.y1, y + g.dy * v, toleranse);
            EXPECT_NEAR(op.x1, anker[static_cast<int>(g.x.anker)] + g.x.luft * h, toleranse);
            anker[static_cast<int>(Anker::Forrige)] = Slutt(op);
        }

        const auto streker = surface.OpsOfKind(SurfaceOp::Kind::Line);
        ASSERT_EQ(streker.size(), f.brok ? 1u : 0u);
        if (f.brok) {
            EXPECT_NEAR(streker[0].x1, x0 + 0.1 * bredest, toleranse);
            EXPECT_NEAR(streker[0].x2, x0 + 0.9 * bredest, toleranse);
            EXPECT_NEAR(streker[0].y1, y + 175 * v, toleranse);
            EXPECT_NEAR(streker[0].y2, y + 175 * v, toleranse);
            EXPECT_EQ(streker[0].colour, Farge);
        }
    }

    RecordingSurface surface;
    GraphState state;
};

}  // namespace

TEST_F(TegnEtikettTest, TypesetsEveryTextRunByRun)
{
    for (const Fall& f : Fallene)
        ForventEtikett(f, X, Y, 1, 1, 1e-12);
}

TEST_F(TegnEtikettTest, LayoutUnitsFollowTheVisibleRanges)
{
    state.Xmin = -3.5;
    state.Xmaks = 16.3;
    state.Ymin = -3.3;
    state.Ymaks = 10.7;
    surface.ScaleLeft = -3.5;
    surface.ScaleTop = -10.7;
    surface.ScaleWidth = 19.8;
    surface.ScaleHeight = 14.0;
    for (const Fall& f : Fallene)
        ForventEtikett(f, 9.37, -10.28, 19.8 / 12800, 14.0 / 9600, 1e-12);
}

TEST_F(TegnEtikettTest, FractionStaysInPlaceOnAGraphZoomedFarFromZero)
{
    state.Xmin = 1000.0;
    state.Xmaks = 1000.001;
    surface.ScaleLeft = 1000.0;
    surface.ScaleWidth = 0.001;
    for (const Fall& f : Fallene)
        ForventEtikett(f, 1000.00065, -9000, 0.001 / 12800, 1, 1e-12);
}

TEST_F(TegnEtikettTest, FractionsBeyondTheTenthAreWrittenInLineWithASlash)
{
    QString tekst = "1/2";
    for (int n = 0; n < 11; ++n)
        tekst += "+1/2";
    const auto t = Skriv(tekst);
    EXPECT_EQ(surface.OpsOfKind(SurfaceOp::Kind::Line).size(), 10u);
    const QStringList tekster = Tekstene(t);
    ASSERT_EQ(tekster.count("/"), 2);
    const auto skraastrek = static_cast<std::size_t>(tekster.indexOf("/"));
    const QString iLinje[] = {"1", "/", "2"};
    for (std::size_t k = 0; k < 3; ++k) {
        const SurfaceOp& op = t[skraastrek - 1 + k];
        EXPECT_EQ(op.text, iLinje[k]);
        EXPECT_EQ(op.font.name, "Times New Roman");
        EXPECT_EQ(op.font.size, 16);
        EXPECT_FALSE(op.font.italic);
        EXPECT_DOUBLE_EQ(op.y1, Y);
    }
}

TEST_F(TegnEtikettTest, SurvivesMoreThanAHundredFractionsAndOverlongTexts)
{
    Skriv(QString("+(1/2)").repeated(150));
    EXPECT_EQ(surface.OpsOfKind(SurfaceOp::Kind::Line).size(), 10u);
    surface.ops.clear();
    EXPECT_TRUE(Skriv(QString(40000, ' ') + "1/2").empty());
    EXPECT_TRUE(surface.OpsOfKind(SurfaceOp::Kind::Line).empty());
}

// A pasted text thousands of characters long is typeset up to the surface's right edge (12800)
// and no further than the character that crosses it: nothing beyond would show.
TEST_F(TegnEtikettTest, StopsAtTheRightEdgeOfTheSurface)
{
    const std::vector<SurfaceOp> runs = Skriv(QString("x+").repeated(5000));
    ASSERT_FALSE(runs.empty());
    EXPECT_GT(Slutt(runs.back()), 12800);
    EXPECT_LE(std::count_if(runs.begin(), runs.end(), [](const SurfaceOp& run) { return run.x1 > 12800; }), 1);
}

TEST_F(TegnEtikettTest, LeavesTheLabelsFontAndColourAndAFixedCurrentPoint)
{
    surface.FontName = "Arial";
    surface.FontBold = true;
    Skriv("1/x");
    EXPECT_EQ(surface.CurrentX, 0.2);
    EXPECT_EQ(surface.CurrentY, -10.0);
    EXPECT_EQ(surface.FontName, "Times New Roman");
    EXPECT_EQ(surface.FontSize, 16.0);
    EXPECT_TRUE(surface.FontItalic);
    EXPECT_TRUE(surface.FontBold);
    EXPECT_EQ(surface.ForeColor, Farge);
}
