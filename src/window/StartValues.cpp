// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/StartValues.h"

#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "graph/GraphState.h"
#include "platform/QtText.h"

#include <QCheckBox>
#include <QLineEdit>

void GiveAxisFieldsStartValues(AkseInput& dialog)
{
    // A default-constructed GraphState supplies the range fields, written in the locale's number
    // format, so they agree with the state's defaults; the units are the fixed text "1".
    const GraphState start;
    dialog.MiniX->setText(QLocaleText(start.Xmin));
    dialog.MaksiX->setText(QLocaleText(start.Xmaks));
    dialog.MiniY->setText(QLocaleText(start.Ymin));
    dialog.MaksiY->setText(QLocaleText(start.Ymaks));
    dialog.EnhetX->setText(QStringLiteral("1"));
    dialog.EnhetY->setText(QStringLiteral("1"));
    dialog.Hlinjer->setChecked(true);
    dialog.Vlinjer->setChecked(true);
}

void GiveFunctionFieldsStartValues(FInput& dialog)
{
    const GraphState start;
    // The three slots are filled alike through the dialog's parallel arrays: the whole axis
    // ticked, 50 intervals, no expression, the default range and radians. Only the colours below
    // tell the slots apart.
    for (int i = 0; i < 3; ++i) {
        dialog.AlleX[i]->setChecked(true);
        dialog.AntPlott[i]->setText(QStringLiteral("50"));
        dialog.FavX[i]->setText(QString());
        dialog.FXfra[i]->setText(QLocaleText(start.Xmin));
        dialog.FXtil[i]->setText(QLocaleText(start.Xmaks));
        dialog.Radianer[i]->setChecked(true);
        dialog.Strek[i]->SetDrawWidth(1);
    }
    dialog.Strek[0]->SetFillColor(Colours::Red);
    dialog.Strek[1]->SetFillColor(Colours::Green);
    dialog.Strek[2]->SetFillColor(Colours::Blue);
}

void GivePointFieldsStartValues(XYInput& dialog)
{
    // Ten points. i - 3 gives x = -3 for i = 0 up to x = 6 for i = 9, and every y is cleared, so a
    // point has no value until the user types one.
    for (int i = 0; i < 10; ++i) {
        dialog.Pkt[i]->SetFillColor(Colours::Black);
        dialog.XPunkt[i]->setText(QIntegerText(static_cast<std::int16_t>(i - 3)));
        dialog.YPunkt[i]->setText(QString());
    }
}
