// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "window/GraphView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class HovedvinduTest : public testing::Test {
protected:
    HovedvinduTest()
    {
        window.setWindowState(Qt::WindowNoState);
        window.resize(900, 700);
        window.show();
        QCoreApplication::processEvents();
    }

    QStringList Captions(const std::array<QLabel*, 31>& labels, int count)
    {
        QStringList captions;
        for (int n = 1; n <= count; ++n)
            captions << labels[static_cast<std::size_t>(n)]->text();
        return captions;
    }

    // True when a pixel within one pixel of the device point is nearer the colour than the
    // background is: antialiased lines spread over neighbouring pixels.
    bool LineNear(QPointF device, Colour colour)
    {
        const QImage& image = window.graph().surface().Image();
        const qreal ratio = image.devicePixelRatio();
        const QColor want = ToQColor(colour);
        const QColor background = ToQColor(Colours::GraphBackground);
        auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor got = image.pixelColor(static_cast<int>(device.x() * ratio) + dx,
                                                    static_cast<int>(device.y() * ratio) + dy);
                if (distance(got, want) < distance(background, want) / 2)
                    return true;
            }
        return false;
    }

    QPointF Device(double x, double y) { return window.surface().ToDevice(x, y); }

    TavikWindow window;
};

}  // namespace

TEST_F(HovedvinduTest, StartsWithTheStartRangesUnitsAndTitle)
{
    EXPECT_EQ(window.windowTitle(), "Tavik versjon 0.97 (m/forbedret utskriftsrutine for fargeskriver)");
    EXPECT_EQ(window.Xmin, -3.5);
    EXPECT_EQ(window.Xmaks, 16.3);
    EXPECT_EQ(window.Ymin, -3.3);
    EXPECT_EQ(window.Ymaks, 10.7);
    EXPECT_EQ(window.Xenh, 1);
    EXPECT_EQ(window.Yenh, 1);
    EXPECT_EQ(window.x1, 1);
    EXPECT_EQ(window.y1, 1);
    EXPECT_EQ(window.xaksetall, 12);
    for (std::int16_t r : window.r)
        EXPECT_EQ(r, 23);
    EXPECT_EQ(window.AntXTall, 20);
    EXPECT_EQ(window.AntYTall, 14);
}

TEST_F(HovedvinduTest, TickLabelsCarryTheirCaptionsWithZeroHidden)
{
    EXPECT_EQ(Captions(window.XTall, 20).join(' '), "-3 -2 -1 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    EXPECT_EQ(Captions(window.YTall, 14).join(' '), "10 9 8 7 6 5 4 3 2 1 0 -1 -2 -3");
    EXPECT_FALSE(window.XTall[4]->isVisible());
    EXPECT_FALSE(window.YTall[11]->isVisible());
    EXPECT_TRUE(window.XTall[5]->isVisible());
    EXPECT_FALSE(window.XTall[21]->isVisible());
    EXPECT_FALSE(window.XTall[0]->isVisible());
    EXPECT_EQ(window.XTall[5]->font().family(), "Arial");
    EXPECT_TRUE(window.XTall[5]->autoFillBackground());
    // "1" is centred under its tick, half a label height below the x axis.
    const QLabel* one = window.XTall[5];
    const QPointF tick = Device(1, 0);
    EXPECT_NEAR(one->geometry().center().x(), tick.x(), 1.5);
    EXPECT_NEAR(one->y(), tick.y() + one->height() / 2.0, 1.5);
    // "10" ends a quarter of the template's width left of the y axis.
    const QLabel* ten = window.YTall[1];
    EXPECT_NEAR(ten->x() + ten->width(), Device(0, 0).x() - window.YTall[0]->width() / 4.0, 1.5);
}

TEST_F(HovedvinduTest, RetainedImageShowsAxesAndGridLines)
{
    EXPECT_TRUE(LineNear(Device(0, -5.5), Colours::AxisLines));   // y axis between the ticks
    EXPECT_TRUE(LineNear(Device(7.5, 0), Colours::AxisLines));    // x axis
    EXPECT_TRUE(LineNear(Device(7, -5.5), Colours::GridLines));   // vertical grid line
    EXPECT_TRUE(LineNear(Device(7.5, -5), Colours::GridLines));   // horizontal grid line
    EXPECT_FALSE(LineNear(Device(7.5, -5.5), Colours::GridLines)); // middle of a cell
}

TEST_F(HovedvinduTest, WithoutVerticalGridLinesTheYAxisStays)
{
    window.vst = 0;
    window.Oppdater(Hva::alt);
    EXPECT_FALSE(LineNear(Device(7, -5.5), Colours::GridLines));
    EXPECT_TRUE(LineNear(Device(0, -5.5), Colours::AxisLines));
    EXPECT_TRUE(LineNear(Device(7.5, -5), Colours::GridLines));
}

TEST_F(HovedvinduTest, YLabelsMoveInsideWhenTheYAxisIsLeftOfTheView)
{
    window.Xmin = 2.3;
    window.Xmaks = 9;
    window.Oppdater(Hva::alt);
    EXPECT_EQ(window.XTall[1]->text(), "3");
    const double halfTemplate = window.YTall[0]->width() / 2.0;
    EXPECT_NEAR(window.YTall[1]->x(), Device(2.3, 0).x() + halfTemplate, 1.5);
}

TEST_F(HovedvinduTest, ResizingRedrawsTheSameRangesOverTheNewArea)
{
    window.resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.surface().ScaleLeft, -3.5);
    EXPECT_NEAR(Device(16.3, 0).x(), window.graph().width(), 1e-9);
    EXPECT_TRUE(LineNear(Device(0, -5.5), Colours::AxisLines));
}

TEST_F(HovedvinduTest, HiddenControlsAndDialogsHaveTheirStartValues)
{
    for (QWidget* control : {static_cast<QWidget*>(window.OppgaveY), static_cast<QWidget*>(window.ToPunkter),
                             static_cast<QWidget*>(window.TegnLinje), static_cast<QWidget*>(window.NyePunkter),
                             static_cast<QWidget*>(window.R)})
        EXPECT_FALSE(control->isVisible());
    for (QLabel* label : window.P)
        EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(window.OppgaveY->text(), " y =");
    EXPECT_EQ(window.P[0]->text(), "");

    AkseInput& axes = window.akseInput();
    EXPECT_FALSE(axes.isVisible());
    const QStringList axisTexts{axes.MiniX->text(), axes.MaksiX->text(), axes.MiniY->text(), axes.MaksiY->text(),
                                axes.EnhetX->text(), axes.EnhetY->text(), axes.XFontSt->text(), axes.YFontSt->text()};
    EXPECT_EQ(axisTexts.join(' '), "-3,5 16,3 -3,3 10,7 1 1 12 12");
    EXPECT_TRUE(axes.Hlinjer->isChecked());
    EXPECT_TRUE(axes.Vlinjer->isChecked());

    FInput& functions = window.fInput();
    const Colour colours[] = {Colours::Red, Colours::Green, Colours::Blue};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(functions.FavX[k]->text(), "");
        EXPECT_EQ(functions.FXfra[k]->text(), "-3,5");
        EXPECT_EQ(functions.FXtil[k]->text(), "16,3");
        EXPECT_EQ(functions.AntPlott[k]->text(), "50");
        EXPECT_TRUE(functions.AlleX[k]->isChecked());
        EXPECT_TRUE(functions.Radianer[k]->isChecked());
        EXPECT_EQ(functions.Strek[k]->DrawWidth(), 1);
        EXPECT_EQ(functions.Strek[k]->FillColor(), colours[k]);
    }

    XYInput& points = window.xyInput();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(points.XPunkt[i]->text(), QString::number(i - 3));
        EXPECT_EQ(points.YPunkt[i]->text(), "");
        EXPECT_EQ(points.Pkt[i]->FillColor(), Colours::Black);
    }
}

TEST_F(HovedvinduTest, MenuBarHasItsCaptionsShortcutsAndCheckMarks)
{
    struct Item {
        QAction* action;
        const char* caption;
        const char* shortcut;
        bool checked;
    };
    const Item items[] = {
        {window.Aapne, "Åpne", "Ctrl+O", false},        {window.Lagre, "Lagre", "Ctrl+S", false},
        {window.Skriv, "Skriv ut", "Ctrl+P", false},    {window.Avslutt, "Avslutt", "", false},
        {window.Aksene, "Aksene", "Ctrl+A", false},     {window.Resett, "Tilbakestill alt", "", false},
        {window.RZoom, "Rask zoom (av/på)", "Ctrl+Z", true},
        {window.Etiketter, "Etiketter (av/på)", "Ctrl+E", false},
        {window.Oppgave, "Oppgave (av/på)", "", false}, {window.PussUT, "Puss ut", "", false},
        {window.Funksjon, "Funkjson", "Ctrl+F", false}, {window.Punkter, "Punkter", "", false},
        {window.Lommeregner, "Lommeregner'n", "Ctrl+L", false},
    };
    for (const Item& item : items) {
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut().toString(), item.shortcut) << item.caption;
        EXPECT_EQ(item.action->isChecked(), item.checked) << item.caption;
    }
}

TEST_F(HovedvinduTest, MenuItemsShowTheirDialogsWithoutBlocking)
{
    window.Aksene->trigger();
    window.Funksjon->trigger();
    window.Punkter->trigger();
    EXPECT_TRUE(window.akseInput().isVisible());
    EXPECT_TRUE(window.fInput().isVisible());
    EXPECT_TRUE(window.xyInput().isVisible());
    EXPECT_FALSE(window.akseInput().isModal());
}
