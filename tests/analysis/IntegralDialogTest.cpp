// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectIntegral.h"
#include "analysis/IntegralDialog.h"
#include "platform/PainterSurface.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include "MenuItem.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The graph window with "Integral…", showing f(x) = x^2 and g(x) = x + 2.
class IntegralDialogTest : public testing::Test {
protected:
    // ConnectIntegral runs before the menu item is looked up and triggered. The window must be
    // exposed before the functions are set, so each test starts from a drawn graph with f(x) = x^2
    // and g(x) = x + 2.
    IntegralDialogTest()
    {
        ConnectIntegral(main);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        SetFunction(0, QStringLiteral("x^2"));
        SetFunction(1, QStringLiteral("x+2"));
        // Lets the two edits and their redraw be handled before the dialog opens on them.
        QCoreApplication::processEvents();
        MenuItem(Menu(main, QStringLiteral("Hjelpemidler")), QStringLiteral("Integral…"))->trigger();
        // Stays null if triggering the item made no dialog, which the first test checks before
        // using it.
        dialog = main.findChild<IntegralDialog*>();
    }

    void SetFunction(int k, const QString& expression)
    {
        // at() stops a slot number outside the function list from writing past it.
        main.graph().Edit([k, &expression](GraphContent& c) { c.functions.at(static_cast<std::size_t>(k)).FavX = expression; });
    }

    // The task index picks what is computed: as the tests use it, 0 is ∫ f, 1 is ∫ g, 2 is ∫ h and
    // 3 is the area between f and g.
    void Ask(int task, const QString& a, const QString& b)
    {
        dialog->Task->setCurrentIndex(task);
        dialog->From->setText(a);
        dialog->To->setText(b);
    }

    // The result is read back from the system clipboard, so it is the dialog's copied text and not
    // its label.
    QString Copied()
    {
        dialog->Kopier->click();
        return QGuiApplication::clipboard()->text();
    }

    // The y is negated because the surface's user y runs downward, as the other graph tests also
    // use it. The crop is 20 × 20 pixels centred on (x, y). At (0.5, 1.5) it lies between x^2 =
    // 0.25 and x + 2 = 2.5, inside the region from -1 to 2.
    QImage Around(double x, double y)
    {
        ImageSurface& surface = main.graphView()->surface();
        const QPoint centre = surface.ToDevice(x, -y).toPoint();
        return surface.Image().copy(QRect(centre - QPoint(10, 10), QSize(20, 20)));
    }

    Hovedvindu main;
    IntegralDialog* dialog = nullptr;
};

}  // namespace

// ∫ x^2 from 0 to 3 = 9; x^2 and x + 2 meet at -1 and 2 and enclose 9/2 between them.
TEST_F(IntegralDialogTest, KopierGivesTheIntegralOrTheAreaInTheProgramsNumberForm)
{
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Integral"));
    // Nothing is copyable before any limits are typed.
    EXPECT_FALSE(dialog->Kopier->isEnabled());
    Ask(0, QStringLiteral("0"), QStringLiteral("3"));
    EXPECT_EQ(Copied(), QStringLiteral("f\tintegral\t0\t3\t9\n"));
    EXPECT_TRUE(dialog->Result->text().startsWith(QStringLiteral("Integralet av f(x) fra 0 til 3 er 9."))) << dialog->Result->text().toStdString();
    Ask(3, QStringLiteral("-1"), QStringLiteral("2"));
    // The area is written with a decimal comma, 9/2 as 4,5.
    EXPECT_EQ(Copied(), QStringLiteral("f og g\tareal\t-1\t2\t4,5\n"));
    // The decimals chosen: ∫ (x + 2) from 0 to 0,5 = 1,125.
    Ask(1, QStringLiteral("0"), QStringLiteral("0.5"));
    // 1,125 to two decimals gives 1,13.
    dialog->Desimaler->setValue(2);
    EXPECT_EQ(Copied(), QStringLiteral("g\tintegral\t0\t0,5\t1,13\n"));
}

TEST_F(IntegralDialogTest, SaysWhyThereIsNoValue)
{
    // f becomes 1/x, which has a pole at 0 and refuses the first case.
    SetFunction(0, QStringLiteral("1/x"));
    const struct {
        int task;
        QString a, b;
        QString says;
    } cases[] = {
        {0, "-1", "1", "f(x) har en pol ved x = 0, så integralet fra -1 til 1 finnes ikke."},
        {2, "0", "1", "h(x) er tom: skriv inn et funksjonsuttrykk for den først."},
        {1, "0", "", "Skriv grensene a og b som tall"},
    };
    for (const auto& c : cases) {
        Ask(c.task, c.a, c.b);
        // Lets the dialog recompute from the new inputs before its text is read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->Result->text().startsWith(c.says)) << dialog->Result->text().toStdString();
        // A refused case must leave nothing to copy.
        EXPECT_FALSE(dialog->Kopier->isEnabled());
    }
    SetFunction(0, QStringLiteral("sqr(x)"));
    Ask(0, QStringLiteral("-1"), QStringLiteral("1"));
    // √x has no value left of 0, so the point named is somewhere in (-1, 0).
    EXPECT_TRUE(dialog->Result->text().startsWith(QStringLiteral("f(x) har ingen verdi i x = -0,")))
        << dialog->Result->text().toStdString();
}

// The region is shaded while "Vis på grafen" is ticked, at every redraw, and goes with the tick.
TEST_F(IntegralDialogTest, VisPaaGrafenShadesTheRegion)
{
    // The unshaded pixels, taken before any task is chosen.
    const QImage plain = Around(0.5, 1.5);
    Ask(3, QStringLiteral("-1"), QStringLiteral("2"));
    dialog->VisPaaGrafen->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_NE(Around(0.5, 1.5), plain);
    dialog->VisPaaGrafen->setChecked(false);
    QCoreApplication::processEvents();
    // Unticking must give back exactly the same pixels, not merely different ones.
    EXPECT_EQ(Around(0.5, 1.5), plain);
}
