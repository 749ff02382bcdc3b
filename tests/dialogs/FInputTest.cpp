// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// A press and a release of the button in the middle of the widget.
void Click(QWidget* widget, Qt::MouseButton button)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, button, button, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

struct Message {
    QString text, title;
};

// The main window after start-up, its function dialog shown, and the messages it gives.
class FInputTest : public testing::Test {
protected:
    FInputTest() : dialog(main.fInput())
    {
        InterceptMessages([this](const QString& text, const QString& title) { messages.push_back({text, title}); });
        dialog.show();
    }
    ~FInputTest() override { InterceptMessages({}); }

    void TypeSlot(int k, const QString& favX, const QString& fra = {})
    {
        dialog.FavX[k]->setText(favX);
        if (!fra.isEmpty()) {
            dialog.AlleX[k]->setChecked(false);
            dialog.FXfra[k]->setText(fra);
        }
    }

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
        return CountPixels(widget, widget->rect(),
                           [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
    }
    static int DarkPixelsIn(QWidget* widget, QRect area)
    {
        return CountPixels(widget, area, [](QColor c) { return c.lightness() < 80; });
    }

    TavikWindow main;
    FInput& dialog;
    std::vector<Message> messages;
};

}  // namespace

TEST_F(FInputTest, TegnReportsTheFirstFailingSlotAndStaysOpen)
{
    TypeSlot(0, QStringLiteral("sqr(x)"));  // checked at "-3,5", the start of the whole axis
    dialog.TegnFavX->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Feilnr = 11\nNegativt radikand i f(x)."));
    EXPECT_EQ(messages[0].title, QStringLiteral("Tavik"));
    EXPECT_TRUE(dialog.isVisible());

    messages.clear();
    TypeSlot(0, QStringLiteral("sqr(x)"), QStringLiteral("0"));
    TypeSlot(1, QStringLiteral("3x"));
    TypeSlot(2, QStringLiteral("x+"));
    dialog.TegnFavX->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Feilnr = 4\nSavner regnetegn i g(x).\nved tegn 2: «x» – gange skrives med *, som i 2*x"));
}

TEST_F(FInputTest, TegnRefusesRangesThatCannotBeDrawn)
{
    for (const auto& [fra, til] : {std::pair{"abc", "2"}, std::pair{"1", ""}, std::pair{"2", "2,0"}}) {
        messages.clear();
        TypeSlot(2, QStringLiteral("x"), QString::fromUtf8(fra));
        dialog.FXtil[2]->setText(QString::fromUtf8(til));
        dialog.TegnFavX->click();
        ASSERT_EQ(messages.size(), 1u) << fra << " " << til;
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("h(x)"))) << messages[0].text.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(FInputTest, TegnWithoutErrorsHidesAndRedrawsTheCurves)
{
    TypeSlot(0, QStringLiteral("sqr(x)"), QStringLiteral("0"));
    dialog.AntPlott[0]->setText(QStringLiteral("abc"));
    dialog.TegnFavX->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.AntPlott[0]->text(), QStringLiteral("50"));  // the redraw drew f with 50 intervals
}

TEST_F(FInputTest, TheLegendClickCountersAreSharedByTheThreeBoxes)
{
    Click(dialog.Strek[0], Qt::LeftButton);
    Click(dialog.Strek[0], Qt::LeftButton);
    Click(dialog.Strek[1], Qt::LeftButton);
    EXPECT_EQ(dialog.Strek[0]->DrawWidth(), 3);
    EXPECT_EQ(dialog.Strek[1]->DrawWidth(), 1);

    std::vector<Colour> colours;
    for (int i = 0; i < 6; ++i) {
        Click(dialog.Strek[2], Qt::RightButton);
        colours.push_back(dialog.Strek[2]->FillColor());
    }
    EXPECT_EQ(colours, (std::vector<Colour>{Colours::Red, Colours::Green, Colours::Blue, Colours::Orange,
                                            Colours::Black, Colours::Red}));
}

TEST_F(FInputTest, TheCountersKeepTheirCyclesBeyondSixteenBits)
{
    for (int i = 0; i < 40000; ++i) {
        dialog.Strek_Mouseup(0, Qt::LeftButton);
        dialog.Strek_Mouseup(1, Qt::MiddleButton);
    }
    EXPECT_EQ(dialog.Strek[0]->DrawWidth(), 40000 % 3 + 1);
    EXPECT_EQ(dialog.Strek[1]->FillColor(), Colours::Black);  // 40000 is a whole number of five-colour turns
    dialog.Strek_Mouseup(1, Qt::MiddleButton);
    EXPECT_EQ(dialog.Strek[1]->FillColor(), Colours::Red);
}

TEST_F(FInputTest, TheLegendBoxPaintsItsSampleLineInItsColour)
{
    dialog.Strek[0]->SetFillColor(Colours::Blue);
    EXPECT_EQ(RedPixelsOf(dialog.Strek[0]), 0);
    dialog.Strek[0]->SetFillColor(Colours::Red);
    const int thin = RedPixelsOf(dialog.Strek[0]);
    dialog.Strek[0]->SetDrawWidth(3);
    EXPECT_GT(thin, 10);
    EXPECT_GT(RedPixelsOf(dialog.Strek[0]), thin);
}

TEST_F(FInputTest, HeleAksenCopiesTheAxisRangeAndGreysTheFields)
{
    main.akseInput().MiniX->setText(QStringLiteral("-2"));
    main.akseInput().MaksiX->setText(QStringLiteral("8,5"));
    dialog.AlleX[1]->setChecked(false);
    EXPECT_TRUE(dialog.FXfra[1]->isEnabled());
    EXPECT_EQ(dialog.FXfra[1]->text(), QStringLiteral("-3,5"));  // editable with its last values
    dialog.AlleX[1]->setChecked(true);
    EXPECT_EQ(dialog.FXfra[1]->text(), QStringLiteral("-2"));
    EXPECT_EQ(dialog.FXtil[1]->text(), QStringLiteral("8,5"));
    EXPECT_FALSE(dialog.FXfra[1]->isEnabled());
    EXPECT_FALSE(dialog.FXtil[1]->isEnabled());
}

TEST_F(FInputTest, ShowingMakesTickedRangesFollowTheGraph)
{
    dialog.hide();
    main.Xmin = -2;
    main.Xmaks = 4.5;
    dialog.show();
    EXPECT_EQ(dialog.FXfra[0]->text(), QStringLiteral("-2"));
    EXPECT_EQ(dialog.FXtil[0]->text(), QStringLiteral("4,5"));
}

TEST_F(FInputTest, GlemDetRestoresTheFieldsAsShownAndRunsTheHeleAksenReaction)
{
    dialog.FavX[0]->setText(QStringLiteral("x^2"));
    dialog.AntPlott[0]->setText(QStringLiteral("200"));
    dialog.Radianer[0]->setChecked(false);
    dialog.AlleX[0]->setChecked(false);
    dialog.FXfra[0]->setText(QStringLiteral("7"));
    Click(dialog.Strek[0], Qt::LeftButton);
    Click(dialog.Strek[0], Qt::RightButton);
    main.akseInput().MiniX->setText(QStringLiteral("-1,5"));

    dialog.AvbrytKnappen->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.FavX[0]->text(), QString());
    EXPECT_EQ(dialog.AntPlott[0]->text(), QStringLiteral("50"));
    EXPECT_TRUE(dialog.Radianer[0]->isChecked());
    EXPECT_TRUE(dialog.AlleX[0]->isChecked());
    EXPECT_EQ(dialog.FXfra[0]->text(), QStringLiteral("-1,5"));  // re-ticking copied the axis field
    EXPECT_FALSE(dialog.FXfra[0]->isEnabled());
    EXPECT_EQ(dialog.Strek[0]->DrawWidth(), 1);
    EXPECT_EQ(dialog.Strek[0]->FillColor(), Colours::Red);
}

TEST_F(FInputTest, GlemDetGivesTheSampleCountBackAsAWholeNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12,5", "12"}, {"13,5", "14"}, {"80,2", "80"}, {"-0,4", "0"}, {"100000", "100000"}, {"abc", "abc"},
    };
    for (const auto& [shown, restored] : cases) {
        dialog.hide();
        dialog.AntPlott[0]->setText(QString::fromUtf8(shown));
        dialog.show();
        dialog.AntPlott[0]->setText(QStringLiteral("300"));
        dialog.AvbrytKnappen->click();
        EXPECT_EQ(dialog.AntPlott[0]->text(), QString::fromUtf8(restored)) << shown;
    }
}

TEST_F(FInputTest, AfterAMessageGlemDetReturnsToTheFieldsAsTheyStoodAtTheError)
{
    TypeSlot(0, QStringLiteral("x+"));
    dialog.TegnFavX->click();
    ASSERT_EQ(messages.size(), 1u);
    dialog.AvbrytKnappen->click();
    EXPECT_EQ(dialog.FavX[0]->text(), QStringLiteral("x+"));
}

TEST_F(FInputTest, TheRowLabelsArePrintedOnTheDialog)
{
    for (int k = 0; k < 3; ++k) {
        const int top = (250 + 1460 * k) / 15;
        EXPECT_GT(DarkPixelsIn(&dialog, QRect(6, top, 60, 25)), 30) << "f(x) = of row " << k;
        const int rangeTop = (810 + 1460 * k) / 15;
        EXPECT_GT(DarkPixelsIn(&dialog, QRect(29, rangeTop, 40, 25)), 20) << "x ∈ [ of row " << k;
    }
    EXPECT_EQ(DarkPixelsIn(&dialog, QRect(6, 4400 / 15, 60, 20)), 0);  // below the rows
}

TEST_F(FInputTest, TheMenuOpensBothDialogsWithoutBlockingTheWindow)
{
    dialog.hide();
    main.Funksjon->trigger();
    main.Aksene->trigger();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(main.akseInput().isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_FALSE(main.akseInput().isModal());
}
