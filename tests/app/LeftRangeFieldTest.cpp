// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItem.h"
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "files/GraphFiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct LeftField {
    const char* name;
    QLineEdit* AkseInput::*field;
    QString typed;
    QString MiniX, MaksiX, MiniY, MaksiY;  // the texts the document keeps
    double Xmin, Xmaks, Ymin, Ymaks;       // the view drawn
};

}  // namespace

// Leaving a range field moves that end of the view at once; the document keeps the end's text with
// it (and the unit chosen), so that a file saved then opens with the view the pupil saw, and
// "Glem det" shows it. A text that makes no range with the other end moves nothing.
TEST(LeftRangeField, TheViewDrawnIsTheViewSaved)
{
    const LeftField cases[] = {
        {"MaksiY", &AkseInput::MaksiY, QStringLiteral("5"), QStringLiteral("-3,5"), QStringLiteral("16,3"),
         QStringLiteral("-3,3"), QStringLiteral("5"), -3.5, 16.3, -3.3, 5},
        {"MiniX with a point", &AkseInput::MiniX, QStringLiteral("1.5"), QStringLiteral("1,5"), QStringLiteral("16,3"),
         QStringLiteral("-3,3"), QStringLiteral("10,7"), 1.5, 16.3, -3.3, 10.7},
        {"MaksiY below MiniY", &AkseInput::MaksiY, QStringLiteral("-10"), QStringLiteral("-3,5"), QStringLiteral("16,3"),
         QStringLiteral("-3,3"), QStringLiteral("10,7"), -3.5, 16.3, -3.3, 10.7},
    };
    QTemporaryDir dir;
    for (const LeftField& c : cases) {
        SCOPED_TRACE(c.name);
        TavikWindow window;
        MenuItem(Menu(window, QStringLiteral("Innstillinger")), QStringLiteral("Aksene"))->trigger();
        auto* dialog = window.findChild<AkseInput*>();
        ASSERT_TRUE(dialog && dialog->isVisible());
        QLineEdit* field = dialog->*c.field;
        field->setText(c.typed);
        dialog->RangeFieldLeft(field);

        const QString file = dir.filePath(QStringLiteral("akser.tvk"));
        ASSERT_TRUE(SaveGraphFile(window.graph(), file, nullptr));
        Graph reread;
        ASSERT_EQ(LoadGraphFile(reread, file), QString());
        for (const Graph* graph : {&window.graph(), &reread}) {
            const AxisFields& axes = graph->Axes();
            EXPECT_EQ(QStringList({axes.MiniX, axes.MaksiX, axes.MiniY, axes.MaksiY}),
                      QStringList({c.MiniX, c.MaksiX, c.MiniY, c.MaksiY}));
            const GraphState& view = graph->State();
            EXPECT_EQ(view.Xmin, c.Xmin);
            EXPECT_EQ(view.Xmaks, c.Xmaks);
            EXPECT_EQ(view.Ymin, c.Ymin);
            EXPECT_EQ(view.Ymaks, c.Ymaks);
            EXPECT_EQ(graph->Axes().EnhetX, window.graph().Axes().EnhetX);
            EXPECT_EQ(graph->Axes().EnhetY, window.graph().Axes().EnhetY);
            // f follows the whole axis: its range texts are the axis's.
            EXPECT_EQ(graph->Slot(0).FXfra, c.MiniX);
        }
        dialog->GlemKnappen->click();
        EXPECT_EQ(dialog->Axes().MiniX, c.MiniX);
        EXPECT_EQ(dialog->Axes().MaksiY, c.MaksiY);
    }
}
