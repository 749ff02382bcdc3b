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
    ASSERT_GE(items.size(), 3);
    QAction* item = items[items.size() - 2];
    EXPECT_EQ(item->text(), QStringLiteral("Glatte kurver"));
    EXPECT_EQ(items[items.size() - 3]->text(), QStringLiteral("Koordinater (av/på)"));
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
