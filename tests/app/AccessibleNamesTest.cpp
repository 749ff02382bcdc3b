// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every control of the main window and of every dialog its menus open
// has a name a person can read, and the graph says what it shows.
#include "app/TavikWindow.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "graph/Graph.h"
#include "widgets/ColourSwatch.h"
#include "print/PrintJob.h"
#include "widgets/MessageBox.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QApplication>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The roles a person works with: a name is what tells one of them from another.
bool IsControl(QAccessible::Role role)
{
    // The roles counted as controls. A focusable widget of role Client is added separately in
    // CollectNameless.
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
    // There are three forms: a qt_ prefix, a lower-case letter followed by a capital anywhere
    // ("FavX"), or letters followed only by digits ("XTall3", "P0"). The anchors and \w mean that
    // a name with a space, a colon or brackets never matches, nor does a plain word such as
    // "Grafen".
    static const QRegularExpression identifier(QStringLiteral("^(qt_\\w+|\\w*[a-z][A-Z]\\w*|[A-Za-z]+\\d+)$"));
    return identifier.match(name).hasMatch();
}

QAction& Item(QObject& window, const QString& caption)
{
    // findChildren searches the whole tree below the window, and the first action whose text
    // matches exactly is taken. Throwing makes a renamed menu item fail the test with its caption
    // rather than go unchecked.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == caption)
            return *action;
    throw std::runtime_error("no menu item " + caption.toStdString());
}

// Every object a screen reader reaches from the node, the node among them.
void CollectObjects(QAccessibleInterface* node, QList<QObject*>& objects)
{
    // A child may have no interface; it is skipped.
    if (node == nullptr)
        return;
    // Depth first, with the node itself before its children.
    objects << node->object();
    for (int i = 0; i < node->childCount(); ++i)
        CollectObjects(node->child(i), objects);
}

void CollectNameless(QAccessibleInterface* node, const QString& where, QStringList& faults)
{
    // An invisible node is skipped together with everything under it, so hidden widgets are not
    // held to the naming rule.
    if (node == nullptr || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name);
    const bool focusable = node->state().focusable;
    // A node is a fault when it is a control or a focusable Client and its name is blank after
    // trimming or reads like an identifier. A name of only spaces therefore counts as missing.
    if ((IsControl(node->role()) || (focusable && node->role() == QAccessible::Client)) &&
        (name.trimmed().isEmpty() || LooksInternal(name)))
        faults << QStringLiteral("%1: a control of role %2 named «%3» (%4)")
                      .arg(where)
                      .arg(node->role())
                      .arg(name, node->object() ? node->object()->metaObject()->className() : "");
    // The search goes on below a faulty node too, so one run lists every nameless control.
    for (int i = 0; i < node->childCount(); ++i)
        CollectNameless(node->child(i), where, faults);
}

}  // namespace

TEST(AccessibleNames, EveryControlOfEveryWindowHasANameAndTheGraphSaysWhatItShows)
{
    // Messages are swallowed so no message box waits for a click. The printer lookup returns an
    // empty QPrinterInfo, so the print dialog does not depend on the printers of the machine.
    InterceptMessages([](const QString&, const QString&) {});
    InjectPrinterLookup([] { return QPrinterInfo(); });
    TavikWindow window;
    window.show();
    // Each caption must match a menu item exactly, or Item throws. The dialogs these items open
    // stay open and visible for the check below.
    for (const char* item : {"Funkjson", "Punkter", "Aksene", "Skriv ut", "Eksporter grafen…", "Verditabell",
                             "Spesielle punkter", "Regresjon…", "Tangent…", "Derivert…", "Integral…", "Åpne", "Lagre"})
        Item(window, QString::fromUtf8(item)).trigger();
    // Lets the windows just shown be set up before their accessibility trees are read.
    QApplication::processEvents();
    QStringList faults;
    int windows = 0;
    // Only visible top-level windows are searched. Each window's title is used to say where a
    // fault lies.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        ++windows;
        CollectNameless(QAccessible::queryAccessibleInterface(top), top->windowTitle(), faults);
    }
    // Guards against a silent pass: if the dialogs failed to open, only the main window would have
    // been searched.
    EXPECT_GE(windows, 12) << "the dialogs the menus open";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // The central widget is the graph. Its description names the start view's ranges with decimal
    // commas and says that nothing is drawn.
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(window.centralWidget());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->text(QAccessible::Name), QStringLiteral("Grafen"));
    EXPECT_EQ(graph->text(QAccessible::Description),
              QStringLiteral("x fra -3,5 til 16,3, y fra -3,3 til 10,7. Ingen funksjoner er tegnet."));
    // Both hooks are cleared with empty functions so they do not reach past this test.
    InjectPrinterLookup({});
    InterceptMessages({});
}

TEST(AccessibleNames, TheTickNumbersAreDrawnButNotMetOneByOne)
{
    TavikWindow window;
    window.show();
    QApplication::processEvents();
    QList<QObject*> reached;
    CollectObjects(QAccessible::queryAccessibleInterface(&window), reached);
    int shownTicks = 0;
    // Labels whose object name contains "Tall" are taken as the tick numbers. A hidden one is
    // still checked for not being reachable.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->objectName().contains(QStringLiteral("Tall")))
            continue;
        shownTicks += label->isVisible() ? 1 : 0;
        EXPECT_FALSE(reached.contains(label)) << label->objectName().toStdString() << " «" << label->text().toStdString() << "»";
    }
    // Counts the visible labels to prove the tick numbers are drawn while they stay out of the
    // tree; the graph itself must still be reachable.
    EXPECT_GE(shownTicks, 20) << "the tick numbers of the start view are drawn";
    EXPECT_TRUE(reached.contains(window.centralWidget())) << "the graph itself is met";
}

// A sample's name says what it is for and what it shows, in words a pupil uses.
TEST(AccessibleNames, SamplesSayWhatTheyShow)
{
    // make builds a sample under the given parent. The expected name is the subject, a colon, then
    // words for the sample's look.
    struct Case {
        std::function<SampleBox*(QWidget&)> make;
        const char* subject;
        const char* name;
    };
    // Line widths 1, 2 and 3 have words of their own (tynn, middels, tykk); the width 7 in the
    // cases falls back to "tykkelse 7".
    const auto legend = [](int width, Colour colour) {
        return [=](QWidget& parent) {
            auto* box = new LegendBox(&parent);
            box->SetDrawWidth(width);
            box->SetFillColor(colour);
            return box;
        };
    };
    // Radii 20, 40 and 60 map to sizes from "svært liten" to "svært stor". A radius of 500 is
    // still "svært stor".
    const auto marker = [](std::int16_t radius, Colour colour) {
        return [=](QWidget& parent) {
            auto* box = new MarkerBox(&parent);
            box->SetRadius(radius);
            box->SetFillColor(colour);
            return box;
        };
    };
    const auto swatch = [](Colour colour) {
        return [=](QWidget& parent) {
            auto* box = new ColourSwatch(&parent);
            box->SetFillColor(colour);
            return box;
        };
    };
    // The raw values 0x000000F0 and 0x00808080 are not taken from Colours, yet each is expected to
    // get a colour word, rød and grå.
    const Case cases[] = {
        {legend(1, Colours::Red), "Tykkelse og farge for f(x)", "Tykkelse og farge for f(x): tynn, rød"},
        {legend(2, Colours::Green), "Tykkelse og farge for g(x)", "Tykkelse og farge for g(x): middels, grønn"},
        {legend(3, Colours::Blue), "Tykkelse og farge for h(x)", "Tykkelse og farge for h(x): tykk, blå"},
        {legend(7, Colours::Orange), "Tykkelse og farge for f(x)", "Tykkelse og farge for f(x): tykkelse 7, oransje"},
        {marker(20, Colours::Black), "Merke for punkt 1", "Merke for punkt 1: svært liten svart prikk"},
        {marker(40, 0x000000F0), "Merke for punkt 2", "Merke for punkt 2: middels stor rød prikk"},
        {marker(60, Colours::Green), "Merke for punkt 10", "Merke for punkt 10: svært stor grønn prikk"},
        {marker(500, Colours::Blue), "Merke for punkt 3", "Merke for punkt 3: svært stor blå prikk"},
        {swatch(Colours::AxisLines), "Farge for 1. akse", "Farge for 1. akse: brun"},
        {swatch(Colours::GraphBackground), "Farge for Bakgrunnsfarge", "Farge for Bakgrunnsfarge: beige"},
        {swatch(Colours::White), "Farge for f(x)", "Farge for f(x): hvit"},
        {swatch(0x00808080), "Farge for g(x)", "Farge for g(x): grå"},
    };
    // Each sample is created with this parent, which deletes them all when it goes out of scope at
    // the end of the test.
    QWidget parent;
    for (const Case& c : cases) {
        SampleBox* box = c.make(parent);
        box->SetSubject(QString::fromUtf8(c.subject));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
}

// Space and the arrows change the sample, and its name follows (setting the name tells a screen
// reader of the change).
TEST(AccessibleNames, ASamplesNameFollowsItsValue)
{
    Graph graph;
    FInput dialog(graph, nullptr);
    dialog.show();
    LegendBox* legend = dialog.Strek[0];
    const auto name = [legend] { return QAccessible::queryAccessibleInterface(legend)->text(QAccessible::Name); };
    // The subject has no comma of its own. So the part before the first comma holds the subject
    // with the width word, and the rest holds the colour word.
    const auto width = [](const QString& name) { return name.section(QLatin1Char(','), 0, 0); };
    const auto colour = [](const QString& name) { return name.section(QLatin1Char(','), 1); };
    const QString before = name();
    // Space is expected to change the width and leave the colour as it was.
    QTest::keyClick(legend, Qt::Key_Space);
    const QString wider = name();
    // The arrows step through the five colours from where the last click left them, which may be
    // the colour shown: a few steps reach another.
    QString recoloured = wider;
    // Stops at the first click that changes the name, or after five clicks, one for each colour.
    for (int step = 0; step < 5 && recoloured == wider; ++step) {
        QTest::keyClick(legend, Qt::Key_Up);
        recoloured = name();
    }
    EXPECT_NE(width(wider), width(before));
    EXPECT_EQ(colour(wider), colour(before));
    EXPECT_EQ(width(recoloured), width(wider));
    EXPECT_NE(colour(recoloured), colour(wider));
    EXPECT_TRUE(recoloured.startsWith(QStringLiteral("Tykkelse og farge for f(x): "))) << recoloured.toStdString();
}
