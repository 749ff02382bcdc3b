// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectAnalysis.h"
#include "analysis/CoordinateReadout.h"
#include "analysis/KeyPointsDialog.h"
#include "analysis/ValueTableDialog.h"
#include "drawing/PictureMarks.h"
#include "files/GraphFiles.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include "MenuItem.h"
#include "RunTavik.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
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

// The graph window with the analysis connected, showing f(x) = x^2 - 4 and g(x) = x + 2 over the
// whole start window (-3,5 to 16,3).
class AnalysisWindowTest : public testing::Test {
protected:
    AnalysisWindowTest()
    {
        ConnectAnalysis(main);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        SetFunction(0, QStringLiteral("x^2-4"));
        SetFunction(1, QStringLiteral("x+2"));
        Redrawn();
    }

    void SetFunction(int k, const QString& expression)
    {
        main.graph().Edit([k, &expression](GraphContent& c) { c.functions.at(static_cast<std::size_t>(k)).FavX = expression; });
    }

    // The redraws asked for are drawn when the event loop runs.
    static void Redrawn() { QCoreApplication::processEvents(); }

    // The dialog shown, its search not waited for.
    KeyPointsDialog& OpenPoints()
    {
        MenuItem(Menu(main, QStringLiteral("Hjelpemidler")), QStringLiteral("Spesielle punkter"))->trigger();
        return *main.findChild<KeyPointsDialog*>();
    }

    KeyPointsDialog& ShowPoints()
    {
        KeyPointsDialog& dialog = OpenPoints();
        WaitForPoints(dialog);
        return dialog;
    }

    // The search runs on a thread of its own; its points arrive through the event loop.
    static void WaitForPoints(const KeyPointsDialog& dialog)
    {
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Searching(); }, 60000));
    }

    QImage Around(double x, double y)
    {
        ImageSurface& surface = main.graphView()->surface();
        const QPoint centre = surface.ToDevice(x, -y).toPoint();
        return surface.Image().copy(QRect(centre - QPoint(40, 40), QSize(80, 80)));
    }

    Hovedvindu main;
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
    ASSERT_TRUE(SaveGraphFile(main.graph(), file, &main));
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
    ASSERT_TRUE(SaveGraphFile(main.graph(), file, &main));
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
    ASSERT_TRUE(SaveGraphFile(main.graph(), without, &main));
    const QImage plain = Around(3, 5);

    KeyPointsDialog& dialog = ShowPoints();
    dialog.VisPaaGrafen->setChecked(true);
    Redrawn();
    EXPECT_NE(Around(3, 5), plain);
    // A new function: the marks follow it once its points are found.
    SetFunction(1, QStringLiteral("x+3"));
    Redrawn();
    WaitForPoints(dialog);
    const QImage moved = Around(3, 5);
    SetFunction(1, QStringLiteral("x+2"));
    Redrawn();
    WaitForPoints(dialog);
    EXPECT_NE(Around(3, 5), moved);
    ASSERT_TRUE(SaveGraphFile(main.graph(), with, &main));
    EXPECT_EQ(QFile(with).size(), QFile(without).size());

    dialog.VisPaaGrafen->setChecked(false);
    Redrawn();
    EXPECT_EQ(Around(3, 5), plain);
}

// With a number in "y =", each curve's solutions of f(x) = k follow its own points: x^2 - 4 = 5 at
// -3 and 3, x + 2 = 5 at 3. Emptied, the list is as before.
TEST_F(AnalysisWindowTest, ANumberInTheYBoxAddsTheSolutions)
{
    KeyPointsDialog& dialog = ShowPoints();
    dialog.Level->setText(QStringLiteral("5"));
    WaitForPoints(dialog);
    EXPECT_EQ(dialog.List->toPlainText(), QStringLiteral("f\tnullpunkt\t-2\t0\n"
                                                         "f\tnullpunkt\t2\t0\n"
                                                         "f\tbunnpunkt\t0\t-4\n"
                                                         "f\tløsning\t-3\t5\n"
                                                         "f\tløsning\t3\t5\n"
                                                         "g\tnullpunkt\t-2\t0\n"
                                                         "g\tløsning\t3\t5\n"
                                                         "f og g\tskjæringspunkt\t-2\t0\n"
                                                         "f og g\tskjæringspunkt\t3\t5\n"));
    dialog.Level->setText(QStringLiteral("fem"));
    WaitForPoints(dialog);
    EXPECT_EQ(dialog.List->toPlainText(), ExpectedList);
}

// While "Vis på grafen" is ticked, pictures of the graph get the rings and captions too.
TEST_F(AnalysisWindowTest, MarksShownOnTheGraphGoIntoItsPictures)
{
    KeyPointsDialog& dialog = ShowPoints();
    EXPECT_TRUE(PictureMarks::Of(main).Now().empty());
    dialog.VisPaaGrafen->setChecked(true);
    Redrawn();
    const std::vector<PictureMark> marks = PictureMarks::Of(main).Now();
    ASSERT_EQ(marks.size(), 1u);
    RecordingSurface picture(QSize(400, 300));
    picture.ScaleLeft = -5;
    picture.ScaleWidth = 10;
    picture.ScaleTop = -6;
    picture.ScaleHeight = 12;
    marks.front()(picture, CurveWindow{-5, 5, -6, 6});
    const auto rings = picture.OpsOfKind(SurfaceOp::Kind::Circle);
    EXPECT_TRUE(std::any_of(rings.begin(), rings.end(), [](const SurfaceOp& op) { return std::fabs(op.x1 - 3) < 1e-6 && std::fabs(op.y1 + 5) < 1e-6; }));
    const auto captions = picture.OpsOfKind(SurfaceOp::Kind::Text);
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                            [](const SurfaceOp& op) { return op.text.startsWith(QStringLiteral("(3")) && op.text.endsWith(QStringLiteral("5)")); }));
    dialog.VisPaaGrafen->setChecked(false);
    EXPECT_TRUE(PictureMarks::Of(main).Now().empty());
}

// The open list is found again from the plan of each redraw: a zoom narrows the curves that follow
// the whole axis to the view as drawn, and a curve emptied leaves the list.
TEST_F(AnalysisWindowTest, TheOpenListFollowsTheCurvesAsDrawn)
{
    KeyPointsDialog& dialog = ShowPoints();
    GraphState view = main.graph().State();
    view.Xmin = -1;
    main.graph().Change(WithView(main.graph().Content(), view));
    Redrawn();
    WaitForPoints(dialog);
    EXPECT_EQ(dialog.List->toPlainText(),
              QStringLiteral("f\tnullpunkt\t2\t0\nf\tbunnpunkt\t0\t-4\nf og g\tskjæringspunkt\t3\t5\n"));
    SetFunction(0, QString());
    Redrawn();
    WaitForPoints(dialog);
    EXPECT_EQ(dialog.List->toPlainText(), QString());  // g's zero at -2 is left of the view
}

// A search of much work runs off the window's thread: the dialog answers at once with
// "beregner …" and nothing to copy, and a newer view replaces the search; the list and the marks
// come when the newest search ends, with the function given up named.
TEST_F(AnalysisWindowTest, ALongSearchLeavesTheWindowAnsweringAndEndsWithTheNewestView)
{
    QString turning = QStringLiteral("sin(9*x)");
    while (turning.size() < 30000)
        turning += QStringLiteral("+sin(9*x)");
    SetFunction(2, turning);
    Redrawn();
    KeyPointsDialog& dialog = OpenPoints();
    EXPECT_TRUE(dialog.Searching());
    EXPECT_EQ(dialog.List->toPlainText(), QStringLiteral("beregner …"));
    EXPECT_FALSE(dialog.Kopier->isEnabled());
    dialog.VisPaaGrafen->setChecked(true);
    SetFunction(1, QStringLiteral("x+3"));
    Redrawn();
    WaitForPoints(dialog);
    const QString list = dialog.List->toPlainText();
    EXPECT_TRUE(list.contains(QStringLiteral("f og g\tskjæringspunkt\t3,19\t6,19\n"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("Ga opp de spesielle punktene til h:"))) << list.toStdString();
    EXPECT_TRUE(dialog.Kopier->isEnabled());
    dialog.Kopier->click();
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ga opp")));
    // f and g (x + 3) meet where x^2 - x - 7 = 0: at (1 + sqrt(29)) / 2 = 3,19, y = 6,19.
    SetFunction(2, QString());
    Redrawn();
    WaitForPoints(dialog);
    const QImage marked = Around(3.19258, 6.19258);
    dialog.VisPaaGrafen->setChecked(false);
    Redrawn();
    EXPECT_NE(Around(3.19258, 6.19258), marked);
}

TEST_F(AnalysisWindowTest, ValueTableShowsTheDrawnCurvesAndCopiesTextAndHtml)
{
    MenuItem(Menu(main, QStringLiteral("Hjelpemidler")), QStringLiteral("Verditabell"))->trigger();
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
    // A changed curve is in the table from the redraw it asks for.
    SetFunction(1, QStringLiteral("x+3"));
    Redrawn();
    ASSERT_EQ(table.Table->rowCount(), 3);
    EXPECT_EQ(table.Table->item(0, 2)->text(), QStringLiteral("4"));

    for (const char* steg : {"0", "-1", "0,0001", "x"}) {
        table.Steg->setText(QString::fromLatin1(steg));
        EXPECT_FALSE(table.Message->text().isEmpty()) << steg;
        EXPECT_EQ(table.Table->rowCount(), 0) << steg;
    }
}

TEST_F(AnalysisWindowTest, ReadoutFollowsThePointerWithoutCoveringControlsAndRestsWhileDragging)
{
    GraphView& graph = *main.graphView();
    QAction* toggle = MenuItem(Menu(main, QStringLiteral("Innstillinger")), QStringLiteral("Koordinater (av/på)"));
    ASSERT_TRUE(toggle && toggle->isCheckable() && !toggle->isChecked());
    const QList<CoordinateReadout*> readouts = main.findChildren<CoordinateReadout*>();
    ASSERT_EQ(readouts.size(), 1);
    QLabel* readout = readouts.front()->label();
    ASSERT_TRUE(readout);
    const auto move = [&graph](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, at, graph.mapToGlobal(at), Qt::NoButton, buttons, {});
        QApplication::sendEvent(&graph, &event);
    };
    const QPoint inside = graph.surface().ToDevice(2, -3).toPoint();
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
