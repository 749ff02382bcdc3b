// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItem.h"
#include "app/TavikWindow.h"
#include "graph/Graph.h"
#include "graph/SmoothCurves.h"
#include "platform/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// "Glatte kurver" comes after the other switches of Innstillinger (the language's submenu stays
// last), off at first; ticked, it is remembered and the next redraw plans every curve smooth.
TEST(SmoothCurvesItem, IsAppendedOffAtFirstRememberedAndPlansSmoothCurves)
{
    KeepSmoothCurves(false);
    TavikWindow window;
    const QMenu* menu = Menu(window, QStringLiteral("Innstillinger"));
    const QList<QAction*> items = menu->actions();
    QAction* item = MenuItem(const_cast<QMenu*>(menu), QStringLiteral("Glatte kurver"));
    EXPECT_GT(items.indexOf(item), items.indexOf(MenuItem(const_cast<QMenu*>(menu), QStringLiteral("Koordinater (av/på)"))));
    EXPECT_LT(items.indexOf(item), items.size() - 1) << "the language's submenu stays last";
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    window.graph().Edit([](GraphContent& c) { c.functions[0].FavX = QStringLiteral("x^2"); });

    item->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Setting(QStringLiteral("tegning/glatte_kurver")).toString(), QStringLiteral("true"));
    ASSERT_TRUE(window.plan().curves[0].has_value());
    EXPECT_TRUE(window.plan().curves[0]->smooth);
    EXPECT_TRUE(Resolve(window.graph().Content()).curves[0]->smooth);

    item->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(SmoothCurves());
    EXPECT_FALSE(window.plan().curves[0]->smooth);
}

}  // namespace
