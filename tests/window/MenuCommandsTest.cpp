// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "widgets/MessageBox.h"
#include "platform/Surface.h"
#include "window/GraphView.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MenuCommandsTest : public testing::Test {
protected:
    MenuCommandsTest()
    {
        w.setWindowState(Qt::WindowNoState);
        w.resize(900, 700);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    QImage Picture() { return w.graph().grab().toImage(); }
    QColor PixelAt(double x, double y)
    {
        return Picture().pixelColor(w.surface().ToDevice(x, -y).toPoint());
    }
    void ZoomByDrag()
    {
        const QPoint from = w.surface().ToDevice(2.3, -1.4).toPoint();
        const QPoint to = w.surface().ToDevice(5.6, -4.2).toPoint();
        QTest::mousePress(&w.graph(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&w.graph(), to);
        QTest::mouseRelease(&w.graph(), Qt::LeftButton, {}, to);
    }
    bool AnyPointLabelVisible()
    {
        for (const QLabel* label : w.P)
            if (label->isVisibleTo(&w.graph()))
                return true;
        return false;
    }

    TavikWindow w;
};

TEST_F(MenuCommandsTest, TilbakestillAltGivesTheStartAgainButKeepsSizesChecksAndFontFields)
{
    FInput& f = w.fInput();
    XYInput& xy = w.xyInput();
    AkseInput& axes = w.akseInput();
    f.FavX[1]->setText("x^2");
    f.AlleX[2]->setChecked(false);
    f.Strek[0]->SetDrawWidth(3);
    f.Strek[1]->SetFillColor(Colours::Orange);
    xy.XPunkt[2]->setText("7");
    xy.YPunkt[2]->setText("1");
    xy.Pkt[2]->SetFillColor(Colours::Red);
    axes.XFontSt->setText("14");
    axes.Hlinjer->setChecked(false);
    w.r[4] = 50;
    w.vst = 0;
    w.xaksetall = 16;
    w.Etiketter->setChecked(true);
    w.Oppgave->setChecked(true);
    w.ToPunkter->setText("2x+1");
    w.ToPunkter->show();
    ZoomByDrag();
    ASSERT_EQ(w.Xmin, 2);

    w.Resett->trigger();

    EXPECT_EQ(w.Xmin, -3.5);
    EXPECT_EQ(w.Xmaks, 16.3);
    EXPECT_EQ(w.Ymin, -3.3);
    EXPECT_EQ(w.Ymaks, 10.7);
    EXPECT_EQ(w.Xenh, 1);
    EXPECT_EQ(w.Yenh, 1);
    EXPECT_EQ(w.vst, 1);
    EXPECT_EQ(w.xaksetall, 12);
    EXPECT_EQ(axes.MiniX->text(), "-3,5");
    EXPECT_EQ(axes.MaksiY->text(), "10,7");
    EXPECT_EQ(axes.EnhetX->text(), "1");
    EXPECT_TRUE(axes.Hlinjer->isChecked());
    EXPECT_EQ(axes.XFontSt->text(), "14");
    EXPECT_EQ(f.FavX[1]->text(), "");
    EXPECT_TRUE(f.AlleX[2]->isChecked());
    EXPECT_EQ(f.FXfra[0]->text(), "-3,5");
    EXPECT_EQ(f.FXtil[0]->text(), "16,3");
    EXPECT_EQ(f.Strek[0]->DrawWidth(), 1);
    EXPECT_EQ(f.Strek[1]->FillColor(), Colours::Green);
    EXPECT_EQ(xy.XPunkt[2]->text(), "-1");
    EXPECT_EQ(xy.YPunkt[2]->text(), "");
    EXPECT_EQ(xy.Pkt[2]->FillColor(), Colours::Black);
    EXPECT_EQ(w.r[4], 50);
    EXPECT_TRUE(w.RZoom->isChecked());
    EXPECT_TRUE(w.Etiketter->isChecked());
    EXPECT_FALSE(w.Oppgave->isChecked());
    EXPECT_EQ(w.ToPunkter->text(), "");
    EXPECT_FALSE(w.ToPunkter->isVisibleTo(&w.graph()));
    EXPECT_FALSE(AnyPointLabelVisible());
}

TEST_F(MenuCommandsTest, EtiketterTwiceReturnsTheSamePicture)
{
    w.xyInput().YPunkt[4]->setText("2");
    w.Oppdater(Hva::alt);
    const QImage before = Picture();

    w.Etiketter->trigger();
    EXPECT_TRUE(w.Etiketter->isChecked());
    for (const QLabel* label : w.P)
        EXPECT_TRUE(label->isVisibleTo(&w.graph()));

    w.Etiketter->trigger();
    EXPECT_FALSE(w.Etiketter->isChecked());
    EXPECT_FALSE(AnyPointLabelVisible());
    EXPECT_EQ(Picture(), before);
}

TEST_F(MenuCommandsTest, PussUtWipesThePointsUntilTheNextFullRedraw)
{
    w.xyInput().YPunkt[4]->setText("0,5");  // x is "1"
    w.r[4] = 60;
    w.Etiketter->setChecked(true);
    w.P[4]->show();
    w.Oppdater(Hva::alt);
    ASSERT_EQ(PixelAt(1, 0.5), QColor(Qt::black));

    w.PussUT->trigger();
    EXPECT_NE(PixelAt(1, 0.5), QColor(Qt::black));
    EXPECT_FALSE(AnyPointLabelVisible());
    EXPECT_EQ(w.xyInput().YPunkt[4]->text(), "0,5");

    w.resize(950, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(PixelAt(1, 0.5), QColor(Qt::black));
}

TEST_F(MenuCommandsTest, LommeregnerWithoutAnyCalculatorSaysSo)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    QStringList messages;
    InterceptMessages([&](const QString& text, const QString& title) { messages << title + ": " + text; });
    w.Lommeregner->trigger();
    InterceptMessages({});
    qputenv("PATH", path);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Tavik: Fant ingen lommeregner")) << messages[0].toStdString();
}

}  // namespace
