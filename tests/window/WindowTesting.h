// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as its tests see it: shown at a fixed size with its first redraw done, its menu
// items found by their captions and the controls on the graph by their object names.

#include "window/GraphView.h"
#include "window/Hovedvindu.h"

#include <QAction>
#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>

#include <stdexcept>

// A control of the window by its object name; a test that asks for one the window lacks fails.
template <typename Control>
Control& Named(QObject& parent, const QString& name)
{
    auto* control = parent.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control named " + name.toStdString());
    return *control;
}

// A child of the window by its class, such as one of its dialogs.
template <typename Child>
Child& Only(QObject& parent)
{
    const QList<Child*> found = parent.findChildren<Child*>();
    if (found.size() != 1)
        throw std::runtime_error("not exactly one child of the class asked for");
    return *found.front();
}

// The menu item with the caption.
inline QAction& MenuItem(QObject& window, const QString& caption)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == caption)
            return *action;
    throw std::runtime_error("no menu item " + caption.toStdString());
}

// The view the program starts with: x from -3,5 to 16,3, y from -3,3 to 10,7, units 1, grid lines on.
inline void ExpectStartView(const GraphState& view)
{
    EXPECT_EQ(view.Xmin, -3.5);
    EXPECT_EQ(view.Xmaks, 16.3);
    EXPECT_EQ(view.Ymin, -3.3);
    EXPECT_EQ(view.Ymaks, 10.7);
    EXPECT_EQ(view.Xenh, 1);
    EXPECT_EQ(view.Yenh, 1);
    EXPECT_EQ(view.vst, 1);
    EXPECT_EQ(view.hst, 1);
    EXPECT_EQ(view.xaksetall, 12);
}

// The main window at 900 × 700 with the redraws it asked for drawn.
class ShownWindow : public Hovedvindu {
public:
    ShownWindow()
    {
        setWindowState(Qt::WindowNoState);
        resize(900, 700);
        show();
        QCoreApplication::processEvents();
    }

    Surface& surface() { return graphView()->surface(); }
    const QImage& image() { return graphView()->surface().Image(); }
};
