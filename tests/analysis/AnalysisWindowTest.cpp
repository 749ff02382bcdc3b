// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/CoordinateReadout.h"
#include "analysis/KeyPointsDialog.h"
#include "analysis/ValueTableDialog.h"
#include "app/TavikWindow.h"
#include "dialogs/FInput.h"
#include "files/GraphFiles.h"
#include "platform/PainterSurface.h"
#include "window/GraphView.h"

#include "MenuItem.h"
#include "RunTavik.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window with f(x) = x^2 - 4 and g(x) = x + 2 over the whole start window (-3,5 to 16,3).
class AnalysisWindowTest : public testing::Test {
protected:
    AnalysisWindowTest()
    {
        main.show();
        // Settled at its size, as the searches' waits let every pending event through.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.fInput().FavX[0]->setText(QStringLiteral("x^2-4"));
        main.fInput().FavX[1]->setText(QStringLiteral("x+2"));
        main.Oppdater(Hva::alt);
    }

    // The dialog shown, its search not waited for.
    KeyPointsDialog& OpenPoints()
    {
        MenuItem(main.ToolsMenu, QStringLiteral("Spesielle punkter"))->trigger();
        return *main.findChild<KeyPointsDialog*>();
    }

    KeyPointsDialog& ShowPoints()
    {
        KeyPointsDialog& dialog = OpenPoints();
        WaitForPoints(dialog);
        return dialog;
    }

    static void WaitForPoints(const KeyPointsDialog& dialog)
    {
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Searching(); }, 60000));
    }

    QImage Around(double x, double y)
    {
        const QPoint centre = main.surface().ToDevice(x, -y).toPoint();
        return static_cast<ImageSurface&>(main.surface()).Image().copy(QRect(centre - QPoint(40, 40), QSize(80, 80)));
    }

    TavikWindow main;
};

// Worked out by hand: x^2 - 4 = 0 at -2 and 2, lowest at (0, -4); x + 2 = 0 at -2; x^2 - 4 = x + 2
// where x^2 - x - 6 = (x + 2)(x - 3) = 0, at (-2, 0) and (3, 5).
const QString ExpectedList = QStringLiteral("f\tnullpunkt\t-2\t0\n"
                                            "f\tnullpunkt\t2\t0\n"
                                            "f\tbunnpunkt\t0\t-4\n"
                                            "g\tnullpunkt\t-2\t0\n"
                                            "f og g\tskjæringspunkt\t-2\t0\n"
                                            "f og g\tskjæringspunkt\t3\t5\n");

}  // namespace

TEST_F(AnalysisWindowTest, KopierAndTheCommandLineGiveTheSameList)
{
    KeyPointsDialog& dialog = ShowPoints();
    ASSERT_TRUE(dialog.isVisible());
    dialog.Kopier->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ExpectedList);
    EXPECT_EQ(dialog.List->toPlainText(), ExpectedList);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("graf.tvk"));
    ASSERT_TRUE(SaveGraphFile(main, file, &main));
    const TavikRun run = RunTavik({QStringLiteral("--analyse"), file, QStringLiteral("--decimals"), QStringLiteral("3")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    dialog.Desimaler->setValue(3);
    dialog.Kopier->click();
    EXPECT_EQ(run.out, QGuiApplication::clipboard()->text());
}

TEST_F(AnalysisWindowTest, TheCommandLineRefusesBadFilesAndDecimals)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("graf.tvk"));
    ASSERT_TRUE(SaveGraphFile(main, file, &main));
    const struct {
        QStringList arguments;
        QString message;
    } refusals[] = {
        {{QStringLiteral("--analyse"), dir.filePath(QStringLiteral("mangler.tvk"))}, QStringLiteral("Filen finnes ikke.")},
        {{QStringLiteral("--analyse"), file, QStringLiteral("--decimals"), QStringLiteral("11")}, QStringLiteral("«11»")},
        {{QStringLiteral("--analyse"), file, QStringLiteral("--decimals"), QStringLiteral("1,5")}, QStringLiteral("«1,5»")},
        {{QStringLiteral("--analyse"), file, QStringLiteral("--decimals"), QStringLiteral("to")}, QStringLiteral("«to»")},
        {{QStringLiteral("--decimals"), QStringLiteral("3"), file}, QStringLiteral("--analyse FIL")},
    };
    for (const auto& refusal : refusals) {
        const TavikRun run = RunTavik(refusal.arguments);
        EXPECT_NE(run.exitCode, 0) << refusal.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(refusal.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(AnalysisWindowTest, MarksAreDrawnAtEveryRedrawAndNeverStored)
{
    QTemporaryDir dir;
    const QString without = dir.filePath(QStringLiteral("uten.tvk"));
    const QString with = dir.filePath(QStringLiteral("med.tvk"));
    ASSERT_TRUE(SaveGraphFile(main, without, &main));
    const QImage plain = Around(3, 5);

    KeyPointsDialog& dialog = ShowPoints();
    dialog.VisPaaGrafen->setChecked(true);
    EXPECT_NE(Around(3, 5), plain);
    // A new function: the marks follow it once its points are found.
    main.fInput().FavX[1]->setText(QStringLiteral("x+3"));
    main.Oppdater(Hva::alt);
    WaitForPoints(dialog);
    const QImage moved = Around(3, 5);
    main.fInput().FavX[1]->setText(QStringLiteral("x+2"));
    main.Oppdater(Hva::alt);
    WaitForPoints(dialog);
    EXPECT_NE(Around(3, 5), moved);
    ASSERT_TRUE(SaveGraphFile(main, with, &main));
    EXPECT_EQ(QFile(with).size(), QFile(without).size());

    dialog.VisPaaGrafen->setChecked(false);
    EXPECT_EQ(Around(3, 5), plain);
}

// A search of much work runs off the window's thread: the dialog answers at once with
// "beregner …" and nothing to copy, and a newer view replaces the search; the list and the marks
// come when the newest search ends, with the function given up named.
TEST_F(AnalysisWindowTest, ALongSearchLeavesTheWindowAnsweringAndEndsWithTheNewestView)
{
    QString turning = QStringLiteral("sin(9*x)");
    while (turning.size() < 30000)
        turning += QStringLiteral("+sin(9*x)");
    main.fInput().FavX[2]->setText(turning);
    main.Oppdater(Hva::alt);
    KeyPointsDialog& dialog = OpenPoints();
    EXPECT_TRUE(dialog.Searching());
    EXPECT_EQ(dialog.List->toPlainText(), QStringLiteral("beregner …"));
    EXPECT_FALSE(dialog.Kopier->isEnabled());
    dialog.VisPaaGrafen->setChecked(true);
    main.fInput().FavX[1]->setText(QStringLiteral("x+3"));
    main.Oppdater(Hva::alt);
    WaitForPoints(dialog);
    const QString list = dialog.List->toPlainText();
    EXPECT_TRUE(list.contains(QStringLiteral("f og g\tskjæringspunkt\t3,19\t6,19\n"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("Ga opp de spesielle punktene til h:"))) << list.toStdString();
    EXPECT_TRUE(dialog.Kopier->isEnabled());
    dialog.Kopier->click();
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ga opp")));
    // f and g (x + 3) meet where x^2 - x - 7 = 0: at (1 + sqrt(29)) / 2 = 3,19, y = 6,19.
    main.fInput().FavX[2]->clear();
    main.Oppdater(Hva::alt);
    WaitForPoints(dialog);
    const QImage marked = Around(3.19258, 6.19258);
    dialog.VisPaaGrafen->setChecked(false);
    EXPECT_NE(Around(3.19258, 6.19258), marked);
}

TEST_F(AnalysisWindowTest, ValueTableShowsTheDrawnCurvesAndCopiesTextAndHtml)
{
    MenuItem(main.ToolsMenu, QStringLiteral("Verditabell"))->trigger();
    auto& table = *main.findChild<ValueTableDialog*>();
    // At first the axis range and unit.
    EXPECT_EQ(table.Fra->text(), QStringLiteral("-3,5"));
    EXPECT_EQ(table.Til->text(), QStringLiteral("16,3"));
    EXPECT_EQ(table.Steg->text(), QStringLiteral("1"));
    EXPECT_EQ(table.Table->rowCount(), 20);  // -3,5 to 15,5

    table.Fra->setText(QStringLiteral("1"));
    table.Til->setText(QStringLiteral("2"));
    table.Steg->setText(QStringLiteral("0,5"));
    table.Kopier->click();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), QStringLiteral("x\tf(x)\tg(x)\n1\t-3\t3\n1,5\t-1,75\t3,5\n2\t0\t4\n"));
    EXPECT_TRUE(data->html().contains(QStringLiteral("<tr><td>1,5</td><td>-1,75</td><td>3,5</td></tr>")))
        << data->html().toStdString();

    for (const char* steg : {"0", "-1", "0,0001", "x"}) {
        table.Steg->setText(QString::fromLatin1(steg));
        EXPECT_FALSE(table.Message->text().isEmpty()) << steg;
        EXPECT_EQ(table.Table->rowCount(), 0) << steg;
    }
}

TEST_F(AnalysisWindowTest, ReadoutFollowsThePointerWithoutCoveringControlsAndRestsWhileDragging)
{
    GraphView& graph = main.graph();
    QAction* toggle = MenuItem(main.SettingsMenu, QStringLiteral("Koordinater (av/på)"));
    ASSERT_TRUE(toggle && toggle->isCheckable() && !toggle->isChecked());
    const QList<CoordinateReadout*> readouts = main.findChildren<CoordinateReadout*>();
    ASSERT_EQ(readouts.size(), 1);
    QLabel* readout = readouts.front()->label();
    ASSERT_TRUE(readout);
    const auto move = [&graph](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, at, graph.mapToGlobal(at), Qt::NoButton, buttons, {});
        QApplication::sendEvent(&graph, &event);
    };
    const QPoint inside = main.surface().ToDevice(2, -3).toPoint();
    move(inside, Qt::NoButton);
    EXPECT_FALSE(readout->isVisible());  // off at start

    toggle->setChecked(true);
    move(inside, Qt::NoButton);
    EXPECT_TRUE(readout->isVisible());
    EXPECT_EQ(readout->text(), QStringLiteral("(2 , 3)"));

    move(inside, Qt::LeftButton);
    EXPECT_FALSE(readout->isVisible());
    move(inside, Qt::NoButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&graph, &leave);
    EXPECT_FALSE(readout->isVisible());

    // Wherever the pointer goes, the readout stays on the graph and off every control on it.
    for (int x = 0; x < graph.width(); x += 23)
        for (int y = 0; y < graph.height(); y += 19) {
            move(QPoint(x, y), Qt::NoButton);
            if (!readout->isVisible())
                continue;
            EXPECT_TRUE(graph.rect().contains(readout->geometry()));
            for (QWidget* control : graph.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control != readout && control->isVisible()) {
                    EXPECT_FALSE(control->geometry().intersects(readout->geometry())) << x << " " << y;
                }
            }
        }
}

TEST(CoordinateReadout, ShowsATenthOfTheTickUnit)
{
    const std::pair<double, int> cases[] = {{1, 1}, {2.5, 1}, {10, 0}, {20, 0}, {0.5, 2}, {0.2, 2}, {0.01, 3}};
    for (const auto& [unit, decimals] : cases)
        EXPECT_EQ(ReadoutDecimals(unit), decimals) << unit;
    EXPECT_EQ(ReadoutText(1.26, -0.04, 1, 0.5), QStringLiteral("(1,3 , -0,04)"));
    EXPECT_EQ(ReadoutText(-0.04, 12.5, 1, 10), QStringLiteral("(0 , 13)"));
}
