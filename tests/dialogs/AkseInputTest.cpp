// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AkseInput.h"

#include "graph/Graph.h"
#include "platform/QtText.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A graph with the start values and its axis dialog, shown; messages and the graph's changes are
// collected.
class AkseInputTest : public testing::Test {
protected:
    AkseInputTest()
    {
        InterceptMessages([this](const QString& text, const QString& title) {
            messages.push_back(text);
            titles.push_back(title);
        });
        QObject::connect(&graph, &Graph::Changed, [this](Graph::Parts parts) { changes.push_back(parts); });
        dialog.show();
    }
    ~AkseInputTest() override { InterceptMessages({}); }

    void Leave(QLineEdit* field, Qt::FocusReason reason = Qt::TabFocusReason)
    {
        QFocusEvent event(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(field, &event);
    }

    void Type(QLineEdit* field, const char* text) { field->setText(QString::fromUtf8(text)); }

    std::vector<QString> Texts()
    {
        std::vector<QString> texts;
        for (QLineEdit* field : {dialog.MiniX, dialog.MaksiX, dialog.MiniY, dialog.MaksiY, dialog.EnhetX,
                                 dialog.EnhetY, dialog.XFontSt, dialog.YFontSt})
            texts.push_back(field->text());
        return texts;
    }

    Graph graph;
    AkseInput dialog{graph, nullptr};
    std::vector<QString> messages;
    std::vector<QString> titles;
    std::vector<Graph::Parts> changes;
};

}  // namespace

TEST_F(AkseInputTest, StartsWithTheGraphsStartValues)
{
    EXPECT_EQ(Texts(), (std::vector<QString>{"-3,5", "16,3", "-3,3", "10,7", "1", "1", "12", "12"}));
    EXPECT_TRUE(dialog.Hlinjer->isChecked());
    EXPECT_TRUE(dialog.Vlinjer->isChecked());
}

TEST_F(AkseInputTest, OKStoresNormalisedAndOrderedFieldsInOneChange)
{
    Type(dialog.MiniX, "2.5");
    Type(dialog.MiniY, "10");
    Type(dialog.MaksiY, "-10");
    Type(dialog.EnhetX, "0.5");
    Type(dialog.YFontSt, "14");
    dialog.Vlinjer->setChecked(false);
    dialog.OKKnappen->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(dialog.MiniX->text(), QStringLiteral("2,5"));
    EXPECT_EQ(dialog.MiniY->text(), QStringLiteral("-10"));  // reversed ends exchanged
    EXPECT_EQ(dialog.MaksiY->text(), QStringLiteral("10"));
    EXPECT_EQ(graph.Axes(), dialog.Axes());
    const GraphState& view = graph.State();
    EXPECT_EQ(view.Xmin, 2.5);
    EXPECT_EQ(view.Ymin, -10);
    EXPECT_EQ(view.Ymaks, 10);
    EXPECT_EQ(view.Xenh, 0.5);
    EXPECT_EQ(view.Yenh, 1);  // units are taken as typed, not chosen again
    EXPECT_EQ(view.yaksetall, 14);
    EXPECT_EQ(view.vst, 0);
    EXPECT_EQ(view.hst, 1);
}

TEST_F(AkseInputTest, RangesThatAreNoNumbersOrCannotBeDrawnAreRefused)
{
    struct Case {
        const char* miniY;
        const char* maksiY;
        const char* message;
    };
    for (const Case& c : {Case{"abc", "10,7", "Skjønner ikke..."}, Case{"-3,3", "", "Skjønner ikke..."},
                          Case{"2", "2,0", "Fra y og til y må være to forskjellige tall."},
                          Case{"-1E308", "1E308", "Fra y og til y må være to forskjellige tall."},
                          // so narrow that its unit, a tenth of it, is no number above 0
                          Case{"0", "4,9E-324", "Fra y og til y må være to forskjellige tall."}}) {
        SCOPED_TRACE(c.miniY);
        dialog.show();
        messages.clear();
        titles.clear();
        Type(dialog.MiniY, c.miniY);
        Type(dialog.MaksiY, c.maksiY);
        dialog.OKKnappen->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], QString::fromUtf8(c.message));
        EXPECT_EQ(titles[0], QStringLiteral("Aksevalget"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(changes.empty());
        // Glem det gives back what the document holds.
        dialog.GlemKnappen->click();
        EXPECT_EQ(dialog.MiniY->text(), QStringLiteral("-3,3"));
        EXPECT_EQ(dialog.MaksiY->text(), QStringLiteral("10,7"));
    }
}

TEST_F(AkseInputTest, UnitsAndFontSizesTheAxesCannotUseAreReplacedInTheirFields)
{
    struct Case {
        const char* unit;
        const char* font;
        const char* unitShown;
        const char* fontShown;
    };
    for (const Case& c : {Case{"abc", "abc", "1", "12"}, Case{"0", "0", "1", "4"}, Case{"-2", "1000", "1", "72"},
                          Case{"0,0001", "-7", "1", "4"}, Case{"2", "20,4", "2", "20"},
                          Case{"0,5", "12", "1", "12"}}) {  // 0,5 would give 40 ticks: too many to draw
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.font);
        dialog.show();
        Type(dialog.EnhetX, c.unit);
        Type(dialog.XFontSt, c.font);
        dialog.OKKnappen->click();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(dialog.EnhetX->text(), QString::fromUtf8(c.unitShown));
        EXPECT_EQ(dialog.XFontSt->text(), QString::fromUtf8(c.fontShown));
        EXPECT_EQ(graph.Axes().EnhetX, dialog.EnhetX->text());
        EXPECT_EQ(graph.Axes().XFontSt, dialog.XFontSt->text());
        EXPECT_EQ(graph.State().Xenh, ToNumberLocale(dialog.EnhetX->text()));
        EXPECT_EQ(graph.State().xaksetall, ToInteger(dialog.XFontSt->text()));
    }
}

// A unit the document replaces, as a zoom or a graph file may leave one, reaches the open dialog.
TEST_F(AkseInputTest, AUnitTheDocumentReplacesIsShownInTheOpenDialog)
{
    graph.Edit([](GraphContent& content) {
        content.state.Xmin = 0;
        content.state.Xmaks = 10;
        content.state.Xenh = 0.5;
        content.axes.EnhetX = QStringLiteral("0,5");
    });
    ASSERT_EQ(dialog.EnhetX->text(), QStringLiteral("0,5"));
    graph.Edit([](GraphContent& content) {
        content.state.Xmin = -3.5;
        content.state.Xmaks = 16.3;
        content.state.Xenh = 0.25;  // 80 ticks on the start range
        content.axes.EnhetX = QStringLiteral("0,25");
        content.state.Yenh = 0.5;  // 28 ticks: drawn as it is
        content.axes.EnhetY = QStringLiteral("0,5");
    });
    EXPECT_EQ(graph.State().Xenh, 1);
    EXPECT_EQ(dialog.EnhetX->text(), QStringLiteral("1"));
    EXPECT_EQ(graph.State().Yenh, 0.5);
    EXPECT_EQ(dialog.EnhetY->text(), QStringLiteral("0,5"));
}

TEST_F(AkseInputTest, AChangeWhileOpenShowsOnlyTheChangedFieldsAndKeepsWhatIsBeingTyped)
{
    Type(dialog.YFontSt, "20");
    dialog.Hlinjer->setChecked(false);
    graph.Change(WithView(graph.Content(), GraphState{2, 6, 1, 5, 0.5, 0.5}));  // a zoom
    EXPECT_EQ(Texts(), (std::vector<QString>{"2", "6", "1", "5", "0,5", "0,5", "12", "20"}));
    EXPECT_FALSE(dialog.Hlinjer->isChecked());
}

TEST_F(AkseInputTest, LeavingARangeFieldMovesThatEndOfTheViewAtOnce)
{
    Type(dialog.MaksiX, "10");
    Type(dialog.MiniX, "5");
    Leave(dialog.MiniX);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(graph.State().Xmin, 5);
    EXPECT_EQ(graph.State().Xmaks, 16.3);  // only the end that was left
    EXPECT_EQ(graph.State().Xenh, 1);      // 5 ... 16.3
    EXPECT_EQ(dialog.EnhetX->text(), QStringLiteral("1"));
    Leave(dialog.MaksiX);
    EXPECT_EQ(graph.State().Xmaks, 10);
    EXPECT_EQ(dialog.EnhetX->text(), QStringLiteral("0,5"));

    Type(dialog.MiniX, "20");  // above the other end: changes nothing but still writes the unit
    Type(dialog.EnhetX, "3");
    Leave(dialog.MiniX);
    EXPECT_EQ(graph.State().Xmin, 5);
    EXPECT_EQ(dialog.EnhetX->text(), QStringLiteral("0,5"));

    Type(dialog.MiniY, "0.5");
    Leave(dialog.MiniY, Qt::ActiveWindowFocusReason);  // another window came in front
    EXPECT_EQ(graph.State().Ymin, -3.3);
    Leave(dialog.MiniY);
    EXPECT_EQ(graph.State().Ymin, 0.5);
    EXPECT_EQ(dialog.MiniY->text(), QStringLiteral("0.5"));  // the field's own text stays
    EXPECT_EQ(dialog.EnhetY->text(), QStringLiteral("1"));
}

// The other end's field may hold a text its own leaving did not take (-12 with -20 is no
// range); the end left then may not reverse the graph's range (-3.5 ... -5).
TEST_F(AkseInputTest, LeavingARangeFieldNeverReversesTheGraphsRange)
{
    Type(dialog.MaksiX, "-20");
    Type(dialog.MiniX, "-12");
    Leave(dialog.MiniX);
    EXPECT_EQ(graph.State().Xmin, -3.5);
    Type(dialog.MaksiX, "-5");
    Leave(dialog.MaksiX);
    EXPECT_EQ(graph.State().Xmin, -3.5);
    EXPECT_EQ(graph.State().Xmaks, 16.3);
}

// A range field left has already moved the view and stored its end: "Glem det" keeps that end, as a
// graph file would, and gives every other field back.
TEST_F(AkseInputTest, GlemDetReloadsTheFieldsWithTheEndALeftFieldTook)
{
    Type(dialog.MiniX, "0");
    Leave(dialog.MiniX);
    Type(dialog.XFontSt, "20");
    dialog.Hlinjer->setChecked(false);
    dialog.GlemKnappen->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Axes(), graph.Axes());
    EXPECT_EQ(dialog.MiniX->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.XFontSt->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog.EnhetX->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.Hlinjer->isChecked());
    EXPECT_EQ(graph.State().Xmin, 0);
}

TEST_F(AkseInputTest, OKCarriesTheRangeIntoTheSlotsThatFollowTheAxis)
{
    graph.Edit([](GraphContent& content) {
        content.functions[1].AlleX = false;
        content.functions[2].AlleX = false;
        content.functions[1].FXfra = QStringLiteral("1");
    });
    Type(dialog.MiniX, "-1.5");
    Type(dialog.MaksiX, "6");
    dialog.OKKnappen->click();
    EXPECT_EQ(graph.Slot(0).FXfra, QStringLiteral("-1,5"));
    EXPECT_EQ(graph.Slot(0).FXtil, QStringLiteral("6"));
    EXPECT_EQ(graph.Slot(1).FXfra, QStringLiteral("1"));
    EXPECT_EQ(graph.Slot(2).FXtil, QStringLiteral("16,3"));
}
