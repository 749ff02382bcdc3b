// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelDialog.h"

#include "widgets/DialogLayout.h"
#include "models/DrawInSlot.h"
#include "models/ModelMessages.h"
#include "widgets/MessageBox.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "window/GraphWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Lengths are twips, turned into pixels by TwipsRect; TextPoints is a font size in points.
constexpr double TextPoints = 9.75;
constexpr int ResultHeight = 1080;
constexpr int ButtonWidth = 1500;
constexpr int ButtonGap = 120;
constexpr int ButtonHeight = 375;
constexpr int Margin = 240;

QString DrawAsCaption(int k)
{
    return Tavik::tr("Tegn som %1").arg(SlotName(k));
}

}  // namespace

ModelDialog::ModelDialog(GraphWindow& window, const QString& caption, int widthTwips, int resultTop)
    : QDialog(window.widget()), window_(window)
{
    // Example: resultTop 600 gives buttonsTop 600 + 1080 + 120 = 1800 and a client height of 1800
    // + 375 + 240 = 2415.
    const int buttonsTop = resultTop + ResultHeight + Margin / 2;
    MakeFixedDialog(*this, caption, widthTwips, buttonsTop + ButtonHeight + Margin, CloseButton::Shown);
    Result = new QLabel(this);
    Result->setFont(DialogFont(TextPoints));
    Result->setGeometry(TwipsRect(Margin, resultTop, widthTwips - 2 * Margin, ResultHeight));
    Result->setWordWrap(true);
    Result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (int k = 0; k < 3; ++k) {
        // The buttons sit side by side from the left margin, at 240, 1860 and 3480 twips.
        DrawAs[k] = MakeButton(this, DrawAsCaption(k), Margin + k * (ButtonWidth + ButtonGap),
                               buttonsTop, ButtonWidth, ButtonHeight, TextPoints);
        // k is captured by value, so each button writes its own slot.
        connect(DrawAs[k], &QPushButton::clicked, this, [this, k] { DrawAs_Click(k); });
    }
}

QRadioButton* ModelDialog::MakeChoice(const QString& caption, int left, int top, int width)
{
    auto* choice = new QRadioButton(caption, this);
    choice->setFont(DialogFont(TextPoints));
    choice->setGeometry(TwipsRect(left, top, width, ButtonHeight - 75));
    // Only the button turned on refreshes; the one turned off at the same time emits
    // toggled(false) and is ignored, so one change works the model out once.
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Refresh();
    });
    return choice;
}

std::array<QRadioButton*, 3> ModelDialog::MakeSlotChoices(int top)
{
    std::array<QRadioButton*, 3> choices{};
    for (int k = 0; k < 3; ++k)
        choices[k] = MakeChoice(SlotName(k), Margin + k * 1080, top, 960);
    return choices;
}

int ModelDialog::ChosenSlot(const std::array<QRadioButton*, 3>& choices)
{
    for (int k = 0; k < 3; ++k)
        if (choices[k]->isChecked())
            return k;
    // With none checked, f is taken.
    return 0;
}

void ModelDialog::Refresh()
{
    // The result is kept, so a button click can tell whether there is an expression to write.
    shown_ = Work();
    Result->setText(shown_.reading);
}

void ModelDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Refresh();
}

// Back in front, perhaps after the points or the functions were changed in their dialogs; or in
// another language, where the captions with a slot's name and the result are written anew.
void ModelDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes both when the dialog gains and when it loses focus; isActiveWindow
    // keeps only the gaining.
    const bool inFront = event->type() == QEvent::ActivationChange && isActiveWindow();
    const bool newLanguage = event->type() == QEvent::LanguageChange;
    if (newLanguage)
        for (int k = 0; k < 3; ++k)
            DrawAs[k]->setText(DrawAsCaption(k));
    if (inFront || newLanguage)
        Refresh();
}

void ModelDialog::DrawAs_Click(int k)
{
    // Worked out again first, so the slot gets the model of the graph as it is now, not as it was
    // when last shown.
    Refresh();
    if (shown_.expression.isEmpty()) {
        // With no model nothing is written; the reason is shown in a message box over the dialog.
        ShowMessage(this, shown_.reading);
        return;
    }
    DrawInSlot(window_.graph(), k, shown_.expression, shown_.radianer);
    // Lets a derived dialog react after writing, through its override of Drawn.
    Drawn();
}
