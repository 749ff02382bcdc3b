// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every control of the main window and of every dialog its menus open
// has a name a person can read, and the graph says what it shows.
#include "app/TavikWindow.h"
#include "print/PrintJob.h"
#include "widgets/MessageBox.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The roles a person works with: a name is what tells one of them from another.
bool IsControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Table:
        return true;
    default:
        return false;
    }
}

// A name of the code, not of the interface: "qt_spinbox_lineedit", "FavX", "XTall3", "P0".
bool LooksInternal(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^(qt_\\w+|\\w*[a-z][A-Z]\\w*|[A-Za-z]+\\d+)$"));
    return identifier.match(name).hasMatch();
}

QAction& Item(QObject& window, const QString& caption)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == caption)
            return *action;
    throw std::runtime_error("no menu item " + caption.toStdString());
}

void CollectNameless(QAccessibleInterface* node, const QString& where, QStringList& faults)
{
    if (node == nullptr || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name);
    const bool focusable = node->state().focusable;
    if ((IsControl(node->role()) || (focusable && node->role() == QAccessible::Client)) &&
        (name.trimmed().isEmpty() || LooksInternal(name)))
        faults << QStringLiteral("%1: a control of role %2 named «%3» (%4)")
                      .arg(where)
                      .arg(node->role())
                      .arg(name, node->object() ? node->object()->metaObject()->className() : "");
    for (int i = 0; i < node->childCount(); ++i)
        CollectNameless(node->child(i), where, faults);
}

}  // namespace

TEST(AccessibleNames, EveryControlOfEveryWindowHasANameAndTheGraphSaysWhatItShows)
{
    InterceptMessages([](const QString&, const QString&) {});
    InjectPrinterLookup([] { return QPrinterInfo(); });
    TavikWindow window;
    window.show();
    for (const char* item : {"Funkjson", "Punkter", "Aksene", "Skriv ut", "Eksporter grafen…", "Verditabell",
                             "Spesielle punkter", "Regresjon…", "Tangent…", "Derivert…", "Integral…", "Åpne", "Lagre"})
        Item(window, QString::fromUtf8(item)).trigger();
    QApplication::processEvents();
    QStringList faults;
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        ++windows;
        CollectNameless(QAccessible::queryAccessibleInterface(top), top->windowTitle(), faults);
    }
    EXPECT_GE(windows, 12) << "the dialogs the menus open";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(window.centralWidget());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->text(QAccessible::Name), QStringLiteral("Grafen"));
    EXPECT_EQ(graph->text(QAccessible::Description),
              QStringLiteral("x fra -3,5 til 16,3, y fra -3,3 til 10,7. Ingen funksjoner er tegnet."));
    InjectPrinterLookup({});
    InterceptMessages({});
}
