// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FInput.h"

#include "dialogs/LegendBox.h"
#include "expr/CurveSampler.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A press and a release of the button in the middle of the widget.
void Click(QWidget* widget, Qt::MouseButton button)
{
    // The press and the release share one point. That point is the centre in widget coordinates,
    // with its screen position from mapToGlobal.
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, button, button, Qt::NoModifier);
    // The release reports no buttons still held, as a real release does; the press reports the
    // button both as the cause and as held.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// One intercepted message box: the text it would show and its title.
struct Message {
    QString text, title;
};

// A graph with the start values and its function dialog, shown; the messages it gives and the
// changes of the graph are counted.
class FInputTest : public testing::Test {
protected:
    // Each message goes into messages instead of a box, and each Changed signal appends its parts
    // to changes. The destructor passes an empty callback, so no later test sees this fixture's
    // handler.
    FInputTest()
    {
        InterceptMessages([this](const QString& text, const QString& title) { messages.push_back({text, title}); });
        QObject::connect(&graph, &Graph::Changed, [this](Graph::Parts parts) { changes.push_back(parts); });
        dialog.show();
    }
    ~FInputTest() override { InterceptMessages({}); }

    // A non-empty start unticks Hele aksen first. Ticked slots show the axis range, so the typed
    // start only stands as the slot's own range once the box is unticked.
    void TypeSlot(int k, const QString& favX, const QString& fra = {})
    {
        dialog.FavX[k]->setText(favX);
        if (!fra.isEmpty()) {
            dialog.AlleX[k]->setChecked(false);
            dialog.FXfra[k]->setText(fra);
        }
    }

    // Grabs the widget as an image and counts the pixels in area, both edges included, that wanted
    // accepts; each true adds 1.
    static int CountPixels(QWidget* widget, QRect area, bool (*wanted)(QColor))
    {
        const QImage image = widget->grab().toImage();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += wanted(image.pixelColor(x, y));
        return count;
    }
    static int RedPixelsOf(QWidget* widget)
    {
        // Strong red: red above 200 with green and blue both below 80.
        return CountPixels(widget, widget->rect(),
                           [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
    }
    static int DarkPixelsIn(QWidget* widget, QRect area)
    {
        // Any pixel with lightness below 80 counts as ink.
        return CountPixels(widget, area, [](QColor c) { return c.lightness() < 80; });
    }

    Graph graph;
    FInput dialog{graph, nullptr};
    std::vector<Message> messages;
    std::vector<Graph::Parts> changes;
};

}  // namespace

// The edit happens while the dialog is hidden, so the fields are only filled again when it is
// shown. Slot 0 is still ticked and takes the view's -2 … 4.5 with a decimal comma. Slot 1 keeps
// its own start of -3,5.
TEST_F(FInputTest, ShowingMakesTickedRangesShowTheViewsXRange)
{
    dialog.hide();
    graph.Edit([](GraphContent& content) {
        content.functions[1].AlleX = false;
        content.state.Xmin = -2;
        content.state.Xmaks = 4.5;
    });
    dialog.show();
    EXPECT_EQ(dialog.FXfra[0]->text(), QStringLiteral("-2"));
    EXPECT_EQ(dialog.FXtil[0]->text(), QStringLiteral("4,5"));
    EXPECT_FALSE(dialog.FXfra[0]->isEnabled());
    EXPECT_EQ(dialog.FXfra[1]->text(), QStringLiteral("-3,5")) << "an unticked range shows its own ends";
    EXPECT_TRUE(dialog.FXfra[1]->isEnabled());
}

TEST_F(FInputTest, AChangeWhileOpenShowsOnlyTheChangedFieldsAndKeepsWhatIsBeingTyped)
{
    // This is only typed into the box; the document still holds no f.
    dialog.FavX[0]->setText(QStringLiteral("2*x"));  // typed, not yet drawn
    dialog.AntPlott[2]->setText(QStringLiteral("80"));
    graph.Edit([](GraphContent& content) {
        content.functions[1].FavX = QStringLiteral("x^3");  // drawn from elsewhere, such as a model
        content.functions[1].FillColor = Colours::Orange;
    });
    EXPECT_EQ(dialog.FavX[1]->text(), QStringLiteral("x^3"));
    EXPECT_EQ(dialog.Strek[1]->FillColor(), Colours::Orange);
    EXPECT_EQ(dialog.FavX[0]->text(), QStringLiteral("2*x"));
    EXPECT_EQ(dialog.AntPlott[2]->text(), QStringLiteral("80"));

    // A zoom moves the ranges of the slots that follow the whole axis.
    graph.Change(WithView(graph.Content(), GraphState{0, 8, -2, 2, 1, 0.5}));
    // Slot 2 follows the whole axis, so it takes the zoom's 0 … 8. Slot 0's typed text stays
    // untouched.
    EXPECT_EQ(dialog.FXfra[2]->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.FXtil[2]->text(), QStringLiteral("8"));
    EXPECT_EQ(dialog.FavX[0]->text(), QStringLiteral("2*x"));
}

TEST_F(FInputTest, TegnStoresEveryRowInOneChangeAndHides)
{
    TypeSlot(0, QStringLiteral("sqr(x)"), QStringLiteral("0"));
    // A count that is no number. Later checks show the document storing 50, the count actually
    // drawn.
    dialog.AntPlott[0]->setText(QStringLiteral("abc"));
    TypeSlot(2, QStringLiteral("3*x"));
    dialog.Radianer[2]->setChecked(false);
    // A left click changes h's line width before the snapshot. The stored slot must then match the
    // dialog's, legend box included.
    Click(dialog.Strek[2], Qt::LeftButton);
    const FunctionSlot h = dialog.Slot(2);
    dialog.TegnFavX->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(changes.size(), 1u);
    // All three rows go into a single change that touches only the functions.
    EXPECT_EQ(changes[0], Graph::Parts(Graph::Functions));
    EXPECT_EQ(graph.Slot(0).FavX, QStringLiteral("sqr(x)"));
    EXPECT_EQ(graph.Slot(0).FXfra, QStringLiteral("0"));
    EXPECT_FALSE(graph.Slot(0).AlleX);
    EXPECT_EQ(graph.Slot(2), h);
    // The count drawn stands in the document, and the next showing shows it.
    EXPECT_EQ(graph.Slot(0).AntPlott, QStringLiteral("50"));
    dialog.show();
    EXPECT_EQ(dialog.AntPlott[0]->text(), QStringLiteral("50"));
}

TEST_F(FInputTest, TegnReportsTheFirstFailingSlotStoresNothingAndStaysOpen)
{
    // No value anywhere on the whole axis, from -3,5 to 16,3: the engine's word at its start.
    TypeSlot(0, QStringLiteral("sqr(x-100)"));
    // Nothing can be drawn, so the engine's error number and text come back unchanged as the
    // message.
    dialog.TegnFavX->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Feilnr = 11\nNegativt radikand i f(x)."));
    EXPECT_EQ(messages[0].title, QStringLiteral("Tavik"));
    EXPECT_TRUE(dialog.isVisible());

    messages.clear();
    // All three slots are filled. Only g, the first to fail, is reported; h's "x+" is never named.
    TypeSlot(0, QStringLiteral("sqr(x)"));  // values from 0 on: drawn there
    TypeSlot(1, QStringLiteral("3x y"));
    TypeSlot(2, QStringLiteral("x+"));
    dialog.TegnFavX->click();
    ASSERT_EQ(messages.size(), 1u);
    // The place counts in the text as the box shows it after "Tegn", "3*x y".
    EXPECT_EQ(messages[0].text.toStdString(),
              "Feilnr = 4\nSavner regnetegn i g(x).\nved tegn 5: «y» – gange skrives med *, som i 2*x");
    // The place counted in the message (character 5, from 1) is selected in g's box.
    EXPECT_EQ(dialog.FavX[1]->selectedText(), QStringLiteral("y"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(FInputTest, TegnRefusesRangesThatCannotBeDrawn)
{
    // A start that is no number, an empty end, and two ends that read as the same number ("2" and
    // "2,0").
    for (const auto& [fra, til] : {std::pair{"abc", "2"}, std::pair{"1", ""}, std::pair{"2", "2,0"}}) {
        messages.clear();
        TypeSlot(2, QStringLiteral("x"), QString::fromUtf8(fra));
        dialog.FXtil[2]->setText(QString::fromUtf8(til));
        dialog.TegnFavX->click();
        ASSERT_EQ(messages.size(), 1u) << fra << " " << til;
        // Slot 2 is h, so each refusal names h(x).
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("h(x)"))) << messages[0].text.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(changes.empty());
}

// Each character as a key press carrying it, as a keyboard layout with the sign on a key sends it.
void TypeKeys(QWidget& box, const QString& text)
{
    for (const QChar c : text) {
        // Qt::Key_unknown with the character as the event's text stands for a layout whose key has
        // no Qt code of its own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &press);
    }
}

// What a pupil types as at school is taken into the language when "Tegn" takes it: the box shows the
// language, the document stores it, and it draws the school formula's values. A ÷ typed with its own
// key keeps the language's meaning.
TEST_F(FInputTest, SchoolNotationIsTakenIntoTheLanguageAndDrawsWhatThePupilMeant)
{
    struct Case {
        const char* typed;
        const char* taken;
        double x, value;
    };
    const double e = std::exp(1.0);
    // Traced values: 100e^(0,05x) at 20 is 100·e¹. 2^-x at 2 is 2⁻² = 0.25. 6:2*x at 2 is 6/2·2 =
    // 6. sin(2πx) at 0.25 is sin(π/2) = 1.
    const Case cases[] = {
        {"2x^2-3x+1", "2*x^2-3*x+1", 2, 3},
        {"x²-4", "x^2-4", 3, 5},
        {"e^x", "exp(x)", 1, e},
        {"100e^(0,05x)", "100*exp(0,05*x)", 20, 100 * e},
        {"2^-x", "2^(÷x)", 2, 0.25},
        {"ln(x)", "log(x)", e * e, 2},
        {"√x", "sqr(x)", 9, 3},
        {"3(x+1)(x-2)", "3*(x+1)*(x-2)", 3, 12},
        {"−x^2+4", "÷x^2+4", 3, -5},
        {"6:2*x", "6/2*x", 2, 6},
        {"sin(2πx)", "sin(2*pi*x)", 0.25, 1},
        {"2^÷x", "2^÷x", 2, 1},
        {"2E-3", "2E÷3", 0, 0.002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.show();
        dialog.FavX[0]->clear();
        dialog.FavX[0]->setFocus();
        TypeKeys(*dialog.FavX[0], QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.FavX[0]->text(), QString::fromUtf8(c.typed)) << "nothing changes while typing";
        // The box is ticked so the sine case reads x in radians.
        dialog.Radianer[0]->setChecked(true);
        dialog.TegnFavX->click();
        // The streamed message is built only when the assertion fails, so front() is never reached
        // on an empty list.
        ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
        EXPECT_EQ(dialog.FavX[0]->text().toStdString(), c.taken);
        EXPECT_EQ(graph.Slot(0).FavX.toStdString(), c.taken);
        // Resolve turns the stored content into a Plan. Curve 0's sampler then gives f at c.x,
        // which must exist.
        const Plan plan = Resolve(graph.Content());
        ASSERT_TRUE(plan.curves[0]);
        const std::optional<double> y = plan.curves[0]->sampler->At(c.x);
        ASSERT_TRUE(y);
        // The tolerance grows with the value: for 100e ≈ 271.8 it is about 2.7e-10, and for values
        // below 1 it stays 1e-12.
        EXPECT_NEAR(*y, c.value, 1e-12 * std::max(1.0, std::abs(c.value)));
    }
}

// A refused expression leaves the box with the characters the message names selected.
TEST_F(FInputTest, ARefusalSelectsTheFaultInItsBox)
{
    dialog.show();
    // The '*' is at index 2, which the message counts as character 3.
    dialog.FavX[1]->setText(QStringLiteral("x+*2"));
    dialog.TegnFavX->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("ved tegn 3: «*»"))) << messages[0].text.toStdString();
    EXPECT_EQ(dialog.FavX[1]->selectedText(), QStringLiteral("*"));
    EXPECT_EQ(dialog.FavX[1]->selectionStart(), 2);
    // g was refused, so the document still holds no formula for it.
    EXPECT_TRUE(graph.Slot(1).FavX.isEmpty());
}

TEST_F(FInputTest, TheLegendClickCountersAreSharedByTheThreeBoxes)
{
    // The left-click width counter is shared by the three boxes and turns 1, 2, 3. Two clicks on f
    // give 3; the third click, on g, wraps to 1.
    Click(dialog.Strek[0], Qt::LeftButton);
    Click(dialog.Strek[0], Qt::LeftButton);
    Click(dialog.Strek[1], Qt::LeftButton);
    EXPECT_EQ(dialog.Strek[0]->DrawWidth(), 3);
    EXPECT_EQ(dialog.Strek[1]->DrawWidth(), 1);

    std::vector<Colour> colours;
    // The right-click colour counter turns through five colours, so the sixth click is back at
    // red.
    for (int i = 0; i < 6; ++i) {
        Click(dialog.Strek[2], Qt::RightButton);
        colours.push_back(dialog.Strek[2]->FillColor());
    }
    EXPECT_EQ(colours, (std::vector<Colour>{Colours::Red, Colours::Green, Colours::Blue, Colours::Orange,
                                            Colours::Black, Colours::Red}));
    EXPECT_TRUE(changes.empty()) << "the boxes change the graph only when it is drawn";
}

TEST_F(FInputTest, TheCountersKeepTheirCyclesBeyondSixteenBits)
{
    // 40000 clicks go past the 32767 of a signed 16-bit count. Strek_Mouseup is called with the
    // slot index directly, without any mouse events.
    for (int i = 0; i < 40000; ++i) {
        dialog.Strek_Mouseup(0, Qt::LeftButton);
        dialog.Strek_Mouseup(1, Qt::MiddleButton);
    }
    // 40000 % 3 is 1, so the width is 2.
    EXPECT_EQ(dialog.Strek[0]->DrawWidth(), 40000 % 3 + 1);
    EXPECT_EQ(dialog.Strek[1]->FillColor(), Colours::Black);  // 40000 is a whole number of five-colour turns
    dialog.Strek_Mouseup(1, Qt::MiddleButton);
    EXPECT_EQ(dialog.Strek[1]->FillColor(), Colours::Red);
}

TEST_F(FInputTest, TheLegendBoxPaintsItsSampleLineInItsColour)
{
    // A blue sample line has no strong red pixels at all.
    dialog.Strek[0]->SetFillColor(Colours::Blue);
    EXPECT_EQ(RedPixelsOf(dialog.Strek[0]), 0);
    dialog.Strek[0]->SetFillColor(Colours::Red);
    const int thin = RedPixelsOf(dialog.Strek[0]);
    dialog.Strek[0]->SetDrawWidth(3);
    EXPECT_GT(thin, 10);
    // A line of width 3 covers more red pixels than the thin one.
    EXPECT_GT(RedPixelsOf(dialog.Strek[0]), thin);
}

TEST_F(FInputTest, HeleAksenCopiesTheAxisRangeAndGreysTheFields)
{
    graph.Edit([](GraphContent& content) {
        content.axes.MiniX = QStringLiteral("-2");
        content.axes.MaksiX = QStringLiteral("8,5");
    });
    // Ticking copies the axes' text, "-2" and "8,5", as set in the document's axes. Unticking
    // leaves the last values in place.
    dialog.AlleX[1]->setChecked(false);
    EXPECT_TRUE(dialog.FXfra[1]->isEnabled());
    EXPECT_EQ(dialog.FXfra[1]->text(), QStringLiteral("-3,5"));  // editable with its last values
    dialog.AlleX[1]->setChecked(true);
    EXPECT_EQ(dialog.FXfra[1]->text(), QStringLiteral("-2"));
    EXPECT_EQ(dialog.FXtil[1]->text(), QStringLiteral("8,5"));
    EXPECT_FALSE(dialog.FXfra[1]->isEnabled());
    EXPECT_FALSE(dialog.FXtil[1]->isEnabled());
}

TEST_F(FInputTest, GlemDetReloadsEveryFieldFromTheDocumentAndHides)
{
    graph.Edit([](GraphContent& content) { content.functions[1].FavX = QStringLiteral("x"); });
    changes.clear();
    dialog.FavX[0]->setText(QStringLiteral("x^2"));
    dialog.FavX[1]->setText(QStringLiteral("x+1"));
    dialog.AntPlott[0]->setText(QStringLiteral("200"));
    dialog.Radianer[0]->setChecked(false);
    dialog.AlleX[0]->setChecked(false);
    dialog.FXfra[0]->setText(QStringLiteral("7"));
    // The legend box changes too, so Glem det must undo width and colour as well.
    Click(dialog.Strek[0], Qt::LeftButton);
    Click(dialog.Strek[0], Qt::RightButton);

    // Glem det throws away every edit without any change to the graph. It reticks slot 0 from the
    // document, so its range boxes are greyed again.
    dialog.AvbrytKnappen->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(changes.empty());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(dialog.Slot(k), graph.Slot(k)) << "slot " << k;
    EXPECT_EQ(dialog.FavX[1]->text(), QStringLiteral("x"));
    EXPECT_FALSE(dialog.FXfra[0]->isEnabled()) << "re-ticked, so the range follows the axis again";
}

// A count stored is given back as the document holds it: as typed when it can be drawn with, or as
// the count drawn instead.
TEST_F(FInputTest, GlemDetGivesTheSampleCountBackAsTheDocumentHoldsIt)
{
    struct Case {
        const char* favX;
        const char* stored;
        const char* restored;
    };
    // Traced: -0,4 and abc cannot be drawn with, so the 50 drawn is stored. 400000 gives the
    // 100000 drawn. With no formula nothing is drawn, so abc stays as typed.
    const Case cases[] = {
        {"x", "12,5", "12,5"}, {"x", "-0,4", "50"}, {"x", "100000", "100000"}, {"x", "400000", "100000"},
        {"x", "abc", "50"},    {"", "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.favX << " " << c.stored);
        dialog.show();
        dialog.FavX[0]->setText(QString::fromUtf8(c.favX));
        dialog.AntPlott[0]->setText(QString::fromUtf8(c.stored));
        // The count is stored by Tegn; the 300 typed after it must be forgotten by Glem det.
        dialog.TegnFavX->click();
        dialog.show();
        dialog.AntPlott[0]->setText(QStringLiteral("300"));
        dialog.AvbrytKnappen->click();
        EXPECT_EQ(dialog.AntPlott[0]->text(), QString::fromUtf8(c.restored));
    }
}

TEST_F(FInputTest, AfterAMessageGlemDetForgetsTheRefusedText)
{
    TypeSlot(0, QStringLiteral("x+"));
    dialog.TegnFavX->click();
    ASSERT_EQ(messages.size(), 1u);
    // Glem det reloads the document, which never took the refused "x+".
    dialog.AvbrytKnappen->click();
    EXPECT_EQ(dialog.FavX[0]->text(), QString());
    EXPECT_EQ(graph.Slot(0).FavX, QString());
}

TEST_F(FInputTest, EscapeForgetsTheEditsAsGlemDetDoes)
{
    dialog.FavX[2]->setFocus();
    // One typed "x" and then Escape, sent as real key clicks.
    QTest::keyClicks(dialog.FavX[2], QStringLiteral("x"));
    QTest::keyClick(dialog.FavX[2], Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.FavX[2]->text(), QString());
    EXPECT_TRUE(changes.empty());
}

TEST_F(FInputTest, TheRowLabelsArePrintedOnTheDialog)
{
    for (int k = 0; k < 3; ++k) {
        // Rows are 1460 twips apart; dividing by 15 turns twips into the pixels of the grab. Row
        // 0's label box starts at 250 / 15 = 16 pixels and its range label at 810 / 15 = 54.
        const int top = (250 + 1460 * k) / 15;
        EXPECT_GT(DarkPixelsIn(&dialog, QRect(6, top, 60, 25)), 30) << "f(x) = of row " << k;
        const int rangeTop = (810 + 1460 * k) / 15;
        EXPECT_GT(DarkPixelsIn(&dialog, QRect(29, rangeTop, 40, 25)), 20) << "x ∈ [ of row " << k;
    }
    // At 4400 / 15 = 293 pixels the area lies below h's row, where no ink is expected.
    EXPECT_EQ(DarkPixelsIn(&dialog, QRect(6, 4400 / 15, 60, 20)), 0);  // below the rows
}
