#include "labels/Etikett.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

#include <vector>

void PrintTo(const QString& tekst, std::ostream* ut)
{
    *ut << '"' << tekst.toStdString() << '"';
}

namespace {

const QString EnDash = QString(QChar(0x2013));

// A graph 12800 by 9600 units large, so that a layout unit is one unit both ways: h = v = 1.
class TegnEtikettTest : public testing::Test {
protected:
    static constexpr double X = 1000.0;  // where the label starts
    static constexpr double Y = 2000.0;
    static constexpr Colour Farge = Colours::Blue;

    TegnEtikettTest() : flate(QSize(1280, 960), 1.0)
    {
        flate.ScaleWidth = 12800;
        flate.ScaleHeight = 9600;
        state.Xmin = 0;
        state.Xmaks = 12800;
        state.Ymin = 0;
        state.Ymaks = 9600;
    }

    // The texts of the label, the function's name left out.
    std::vector<SurfaceOp> Skriv(const QString& tekst, std::int16_t nr = 0)
    {
        SkrivEtikett(flate, state, nr, tekst, X, Y, Farge);
        std::vector<SurfaceOp> tekster = flate.OpsOfKind(SurfaceOp::Kind::Text);
        const auto navn = static_cast<std::ptrdiff_t>(nr >= 0 && nr <= 2 ? 4 : 0);
        navnet.assign(tekster.begin(), tekster.begin() + navn);
        tekster.erase(tekster.begin(), tekster.begin() + navn);
        return tekster;
    }

    double Bredde(const QString& tekst, double storrelse = 16.0, bool kursiv = false)
    {
        flate.FontName = "Times New Roman";
        flate.FontSize = storrelse;
        flate.FontItalic = kursiv;
        return flate.TextWidth(tekst);
    }
    double Bredde(const SurfaceOp& op) { return Bredde(op.text, op.font.size, op.font.italic); }
    double Slutt(const SurfaceOp& op) { return op.x1 + Bredde(op); }
    // Where the expression begins: right after "f(x) = ".
    double Start() { return Slutt(navnet.back()); }

    static QStringList Tekstene(const std::vector<SurfaceOp>& ops)
    {
        QStringList tekster;
        for (const SurfaceOp& op : ops)
            tekster << op.text;
        return tekster;
    }

    RecordingSurface flate;
    GraphState state;
    std::vector<SurfaceOp> navnet;
};

void ForventTegn(const SurfaceOp& op, const QString& tekst, double storrelse, bool kursiv, double y)
{
    EXPECT_EQ(op.text, tekst);
    EXPECT_EQ(op.font.name, "Times New Roman") << tekst.toStdString();
    EXPECT_EQ(op.font.size, storrelse) << tekst.toStdString();
    EXPECT_EQ(op.font.italic, kursiv) << tekst.toStdString();
    EXPECT_DOUBLE_EQ(op.y1, y) << tekst.toStdString();
}


}  // namespace

TEST_F(TegnEtikettTest, NamesTheFunctionWithItalicLetterAndX)
{
    Skriv("1", 2);
    ASSERT_EQ(navnet.size(), 4u);
    ForventTegn(navnet[0], "h", 16, true, Y);
    ForventTegn(navnet[1], "(", 16, false, Y);
    ForventTegn(navnet[2], "x", 16, true, Y);
    ForventTegn(navnet[3], ") = ", 16, false, Y);
    EXPECT_DOUBLE_EQ(navnet[0].x1, X);
    EXPECT_DOUBLE_EQ(navnet[1].x1, Slutt(navnet[0]) + 40);
    EXPECT_DOUBLE_EQ(navnet[2].x1, Slutt(navnet[1]));
    EXPECT_DOUBLE_EQ(navnet[3].x1, Slutt(navnet[2]));
    EXPECT_EQ(navnet[0].colour, Farge);
}

TEST_F(TegnEtikettTest, RaisesAndShrinksTheExponentAndSpacesThePlus)
{
    const auto t = Skriv("x^2+1");
    ASSERT_EQ(t.size(), 4u);
    ForventTegn(t[0], "x", 16, true, Y);
    ForventTegn(t[1], "2", 10, false, Y - 50);
    ForventTegn(t[2], "+", 16, false, Y);
    ForventTegn(t[3], "1", 16, false, Y);
    EXPECT_DOUBLE_EQ(t[0].x1, Start());
    EXPECT_DOUBLE_EQ(t[1].x1, Slutt(t[0]));
    EXPECT_DOUBLE_EQ(t[2].x1, Slutt(t[1]) + 30);
    EXPECT_DOUBLE_EQ(t[3].x1, Slutt(t[2]) + 30);
}

TEST_F(TegnEtikettTest, LeavesOutTheTimesSignAndDrawsTheMinusAsARaisedDash)
{
    const auto t = Skriv("2*x-3", 1);
    EXPECT_EQ(navnet[0].text, "g");
    ASSERT_EQ(t.size(), 4u);
    ForventTegn(t[0], "2", 16, false, Y);
    ForventTegn(t[1], "x", 16, true, Y);
    ForventTegn(t[2], EnDash, 16, false, Y - 30);
    ForventTegn(t[3], "3", 16, false, Y);
    EXPECT_DOUBLE_EQ(t[1].x1, Slutt(t[0]));
    EXPECT_DOUBLE_EQ(t[2].x1, Slutt(t[1]) + 30);
    EXPECT_DOUBLE_EQ(t[3].x1, Slutt(t[2]) + 30);
}

TEST_F(TegnEtikettTest, TimesSignDoesNotEndTheExponentButAParenthesisDoes)
{
    const auto t = Skriv("x^2*3(1)2^x");
    ASSERT_EQ(t.size(), 8u);
    ForventTegn(t[1], "2", 10, false, Y - 50);
    ForventTegn(t[2], "3", 10, false, Y - 50);
    EXPECT_DOUBLE_EQ(t[2].x1, Slutt(t[1]));
    ForventTegn(t[3], "(", 16, false, Y);
    EXPECT_DOUBLE_EQ(t[3].x1, Slutt(t[2]) + 15);
    ForventTegn(t[4], "1", 16, false, Y);
    EXPECT_DOUBLE_EQ(t[4].x1, Slutt(t[3]) + 15);
    ForventTegn(t[7], "x", 10, true, Y - 50);
}

TEST_F(TegnEtikettTest, WritesOnlyTheLettersOfFunctionNamesInLowerCase)
{
    const struct {
        QString tekst;
        QStringList tegn;
    } fall[] = {
        {"COS(X)", {"c", "o", "s", "(", "X", ")"}},
        {"cos(x)", {"c", "o", "s ", "(", "x", ")"}},
        {"sin(x)", {"s", "i", "n ", "(", "x", ")"}},
        {"Log(2)", {"l", "o", "g ", "(", "2", ")"}},
        {"atan(x)", {"a", "t", "a", "n ", "(", "x", ")"}},
        {"sqr(x)", {"s", "(", "x", ")"}},
        {"abs(x)", {"a", "s", "(", "x", ")"}},
        {"exp(x)", {"x", "(", "x", ")"}},
        {"pi", {"i"}},
        {"2E3", {"2", "3"}},
        {"÷x^2¤", {"÷", "x", "2", "¤"}},
        {"   ", {}},
    };
    for (const auto& f : fall) {
        flate.ops.clear();
        EXPECT_EQ(Tekstene(Skriv(f.tekst)), f.tegn) << f.tekst.toStdString();
    }
}

TEST_F(TegnEtikettTest, LetterKeepsTheHeightAndSizeThatTheTextBeforeItLeft)
{
    const auto t = Skriv("2^3s");
    ASSERT_EQ(t.size(), 3u);
    ForventTegn(t[2], "s", 10, false, Y);
}

TEST_F(TegnEtikettTest, CentresBothPartsOnTheWiderOneWithoutTheirOuterParentheses)
{
    const auto t = Skriv("(x+1)/(x-1)");
    const double x0 = Start();
    const double w = Bredde("xm1");
    const auto streker = flate.OpsOfKind(SurfaceOp::Kind::Line);
    ASSERT_EQ(streker.size(), 1u);
    EXPECT_NEAR(streker[0].x1, x0 + 0.1 * w, 1e-9);
    EXPECT_NEAR(streker[0].x2, x0 + 0.9 * w, 1e-9);
    EXPECT_DOUBLE_EQ(streker[0].y1, Y + 175);
    EXPECT_DOUBLE_EQ(streker[0].y2, Y + 175);
    EXPECT_EQ(streker[0].colour, Farge);

    ASSERT_EQ(Tekstene(t), QStringList({"x", "+", "1", "x", EnDash, "1"}));
    ForventTegn(t[0], "x", 16, true, Y - 200);
    ForventTegn(t[1], "+", 16, false, Y - 200);
    ForventTegn(t[2], "1", 16, false, Y - 200);
    EXPECT_NEAR(t[0].x1, x0, 1e-9);
    EXPECT_NEAR(t[1].x1, Slutt(t[0]) + 30, 1e-9);
    EXPECT_NEAR(t[2].x1, Slutt(t[1]) + 30, 1e-9);
    ForventTegn(t[3], "x", 16, true, Y + 200);
    ForventTegn(t[4], EnDash, 16, false, Y + 200 - 30);
    ForventTegn(t[5], "1", 16, false, Y + 200);
    EXPECT_NEAR(t[3].x1, x0 + 30, 1e-9);
    EXPECT_NEAR(t[4].x1, Slutt(t[3]) + 30, 1e-9);
}

TEST_F(TegnEtikettTest, GoesOn60UnitsAfterTheWiderPartOfAFraction)
{
    const auto t = Skriv("1/22+3");
    const double x0 = Start();
    const double w1 = Bredde("1");
    const double w2 = Bredde("22");
    ASSERT_EQ(Tekstene(t), QStringList({"1", "2", "2", "+", "3"}));
    ForventTegn(t[0], "1", 16, false, Y - 200);
    EXPECT_NEAR(t[0].x1, x0 + w2 / 2 - w1 / 2, 1e-9);
    ForventTegn(t[1], "2", 16, false, Y + 200);
    EXPECT_NEAR(t[1].x1, x0 + 30, 1e-9);
    ForventTegn(t[3], "+", 16, false, Y);
    EXPECT_NEAR(t[3].x1, x0 + w2 + 60 + 30, 1e-9);
}

TEST_F(TegnEtikettTest, DenominatorStartsUnraisedAndFullSize)
{
    const auto t = Skriv("(x^2)/(4)");
    ASSERT_EQ(Tekstene(t), QStringList({"x", "2", "4"}));
    ForventTegn(t[0], "x", 16, true, Y - 200);
    ForventTegn(t[1], "2", 10, false, Y - 200 - 50);
    ForventTegn(t[2], "4", 16, false, Y + 200);
}

TEST_F(TegnEtikettTest, NumeratorWritesLowerCaseXAndTheNegativeSignAsADash)
{
    EXPECT_EQ(Tekstene(Skriv("(X)/(X)")), QStringList({"x", "X"}));
    flate.ops.clear();
    const auto t = Skriv("(÷x)/(÷x)");
    ASSERT_EQ(Tekstene(t), QStringList({EnDash, "x", "÷", "x"}));
    EXPECT_TRUE(t[1].font.italic);
    EXPECT_TRUE(t[3].font.italic);
    flate.ops.clear();
    EXPECT_EQ(Tekstene(Skriv("(SIN(x)+log(x))/(TAN(X))")),
              QStringList({"s", "i", "n", "(", "x", ")", "+", "o", "(", "x", ")", "(", "X", ")"}));
}

TEST_F(TegnEtikettTest, DenominatorEndingInXLeavesTheRestItalic)
{
    auto t = Skriv("1/x+1");
    ASSERT_EQ(Tekstene(t), QStringList({"1", "x", "+", "1"}));
    EXPECT_TRUE(t[2].font.italic);
    EXPECT_TRUE(t[3].font.italic);
    flate.ops.clear();
    t = Skriv("x/(x)+1");
    ASSERT_EQ(Tekstene(t), QStringList({"x", "x", "+", "1"}));
    EXPECT_FALSE(t[2].font.italic);
}

TEST_F(TegnEtikettTest, CharacterRightAfterAFractionStandsAtItsDenominatorsHeight)
{
    const auto t = Skriv("1/(2)(x)");
    ASSERT_EQ(Tekstene(t), QStringList({"1", "2", "(", "x", ")"}));
    EXPECT_DOUBLE_EQ(t[2].y1, Y + 200);
    EXPECT_DOUBLE_EQ(t[3].y1, Y);
}

TEST_F(TegnEtikettTest, EmptyNumeratorDrawsOnlyTheBarAndTheDenominator)
{
    const auto t = Skriv("/2");
    const double x0 = Start();
    const double w = Bredde("2");
    ASSERT_EQ(Tekstene(t), QStringList({"2"}));
    EXPECT_NEAR(t[0].x1, x0 + 30, 1e-9);
    const auto streker = flate.OpsOfKind(SurfaceOp::Kind::Line);
    ASSERT_EQ(streker.size(), 1u);
    EXPECT_NEAR(streker[0].x1, x0 + 0.1 * w, 1e-9);
    EXPECT_NEAR(streker[0].x2, x0 + 0.9 * w, 1e-9);
}

TEST_F(TegnEtikettTest, OverlappingFractionIsDrawnOnceAsTheFirstFindsIt)
{
    const auto t = Skriv("1/2/3");
    EXPECT_EQ(Tekstene(t), QStringList({"1", "2", "3"}));
    EXPECT_EQ(flate.OpsOfKind(SurfaceOp::Kind::Line).size(), 1u);
}

TEST_F(TegnEtikettTest, FractionsBeyondTheTenthAreWrittenInLineWithASlash)
{
    QString tekst = "1/2";
    for (int n = 0; n < 11; ++n)
        tekst += "+1/2";
    const auto t = Skriv(tekst);
    EXPECT_EQ(flate.OpsOfKind(SurfaceOp::Kind::Line).size(), 10u);
    const QStringList tekster = Tekstene(t);
    ASSERT_EQ(tekster.count("/"), 2);
    const auto skraastrek = tekster.indexOf("/");
    ForventTegn(t[static_cast<std::size_t>(skraastrek - 1)], "1", 16, false, Y);
    ForventTegn(t[static_cast<std::size_t>(skraastrek)], "/", 16, false, Y);
    ForventTegn(t[static_cast<std::size_t>(skraastrek + 1)], "2", 16, false, Y);
}

TEST_F(TegnEtikettTest, SurvivesMoreThanAHundredFractionsAndOverlongTexts)
{
    Skriv(QString("+(1/2)").repeated(150));
    EXPECT_EQ(flate.OpsOfKind(SurfaceOp::Kind::Line).size(), 10u);
    flate.ops.clear();
    EXPECT_TRUE(Skriv(QString(40000, ' ') + "1/2").empty());
    EXPECT_TRUE(flate.OpsOfKind(SurfaceOp::Kind::Line).empty());
}

TEST_F(TegnEtikettTest, LeavesTheLabelsFontAndColourAndAFixedCurrentPoint)
{
    flate.FontName = "Arial";
    flate.FontBold = true;
    Skriv("1/x");
    EXPECT_EQ(flate.CurrentX, 0.2);
    EXPECT_EQ(flate.CurrentY, -10.0);
    EXPECT_EQ(flate.FontName, "Times New Roman");
    EXPECT_EQ(flate.FontSize, 16.0);
    EXPECT_TRUE(flate.FontItalic);
    EXPECT_TRUE(flate.FontBold);
    EXPECT_EQ(flate.ForeColor, Farge);
}

TEST_F(TegnEtikettTest, LayoutUnitsFollowTheVisibleRanges)
{
    state.Xmin = -3.5;
    state.Xmaks = 16.3;
    state.Ymin = -3.3;
    state.Ymaks = 10.7;
    flate.ScaleLeft = -3.5;
    flate.ScaleTop = -10.7;
    flate.ScaleWidth = 19.8;
    flate.ScaleHeight = 14.0;
    const double h = 19.8 / 12800;
    const double v = 14.0 / 9600;
    SkrivEtikett(flate, state, 0, "x^2+1", 9.37, -10.28, Farge);
    const auto t = flate.OpsOfKind(SurfaceOp::Kind::Text);
    ASSERT_EQ(Tekstene(t), QStringList({"f", "(", "x", ") = ", "x", "2", "+", "1"}));
    EXPECT_NEAR(t[1].x1, Slutt(t[0]) + 40 * h, 1e-9);
    EXPECT_NEAR(t[5].y1, -10.28 - 50 * v, 1e-9);
    EXPECT_NEAR(t[6].x1, Slutt(t[5]) + 30 * h, 1e-9);
}

TEST_F(TegnEtikettTest, FractionStaysInPlaceOnAGraphZoomedFarFromZero)
{
    state.Xmin = 1000.0;
    state.Xmaks = 1000.001;
    flate.ScaleLeft = 1000.0;
    flate.ScaleWidth = 0.001;
    const double h = 0.001 / 12800;
    SkrivEtikett(flate, state, 0, "1/2", 1000.00065, -9000, Farge);
    const auto t = flate.OpsOfKind(SurfaceOp::Kind::Text);
    ASSERT_EQ(Tekstene(t), QStringList({"f", "(", "x", ") = ", "1", "2"}));
    EXPECT_NEAR(t[4].x1, Slutt(t[3]), 1e-12);
    EXPECT_NEAR(t[5].x1, Slutt(t[3]) + 30 * h, 1e-12);
}
