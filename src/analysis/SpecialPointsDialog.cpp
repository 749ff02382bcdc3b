/*
 * Keeps a dialog that lists the special points of the drawn curves as text and can also mark them
 * on the graph. FindPoints searches the curves from DrawnCurves(main_) again, stores the result in
 * points_ and rewrites the list. showEvent calls it, and Redrawn calls it too, which then draws
 * the marks when "Vis på grafen" is checked. The list and the Kopier button both take their text
 * from Text(), so each uses the same decimals.
 */
#include "analysis/SpecialPointsDialog.h"

#include "analysis/DrawnCurves.h"
#include "analysis/SpecialPointMarks.h"
#include "analysis/SpecialPointsText.h"
#include "dialogs/DialogLayout.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "window/Hovedvindu.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

SpecialPointsDialog::SpecialPointsDialog(Hovedvindu& main) : QDialog(&main), main_(main)
{
    MakeFixedDialog(*this, Tavik::tr("Spesielle punkter"), 7200, 5040, CloseButton::Shown);
    List = new QPlainTextEdit(this);
    List->setGeometry(TwipsRect(120, 120, 6960, 4200));
    List->setReadOnly(true);
    List->setFont(DialogFont(9.75));
    List->setTabStopDistance(Twips(1500));
    MakeCaption(this, Tavik::tr("Desimaler"), 120, 4500, 9.75);
    Desimaler = new QSpinBox(this);
    Desimaler->setGeometry(TwipsRect(1080, 4440, 735, 375));
    Desimaler->setRange(0, 10);
    Desimaler->setValue(2);
    VisPaaGrafen = MakeCheckBox(this, Tavik::tr("Vis på grafen"), 2160, 4440, 2295, 375, 9.75);
    Kopier = MakeButton(this, Tavik::tr("Kopier"), 5880, 4440, 1200, 375, 9.75);
    // With marks shown, the whole window is asked to update so that the marks follow the new count
    // of decimals. Otherwise only the list is rewritten from the stored points, with no new
    // search.
    connect(Desimaler, &QSpinBox::valueChanged, this, [this] {
        if (VisPaaGrafen->isChecked())
            main_.Oppdater(Hva::alt);
        else
            ShowList();
    });
    connect(VisPaaGrafen, &QCheckBox::stateChanged, this, [this] { main_.Oppdater(Hva::alt); });
    connect(Kopier, &QPushButton::clicked, this, &SpecialPointsDialog::CopyList);
}

void SpecialPointsDialog::Redrawn()
{
    // When the dialog is hidden and no marks are drawn, nothing depends on the points, so the
    // search is skipped.
    if (!isVisible() && !VisPaaGrafen->isChecked())
        return;
    FindPoints();
    if (VisPaaGrafen->isChecked())
        DrawSpecialPointMarks(main_.surface(), {main_.Xmin, main_.Xmaks, main_.Ymin, main_.Ymaks}, points_,
                              Desimaler->value());
}

QString SpecialPointsDialog::Text() const
{
    return SpecialPointsText(points_, Desimaler->value());
}

void SpecialPointsDialog::showEvent(QShowEvent* event)
{
    // The points are found before the base show, so the list already holds current text when the
    // dialog appears.
    FindPoints();
    QDialog::showEvent(event);
}

void SpecialPointsDialog::FindPoints()
{
    points_ = FindSpecialPoints(DrawnCurves(main_));
    ShowList();
}

void SpecialPointsDialog::ShowList()
{
    List->setPlainText(Text());
}

void SpecialPointsDialog::CopyList()
{
    QGuiApplication::clipboard()->setText(Text());
}
