// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointsDialog.h"

#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointMarks.h"
#include "analysis/KeyPointsText.h"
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

KeyPointsDialog::KeyPointsDialog(Hovedvindu& main) : QDialog(&main), main_(main)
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
    connect(Desimaler, &QSpinBox::valueChanged, this, [this] {
        if (VisPaaGrafen->isChecked())
            main_.Oppdater(Hva::alt);
        else
            ShowList();
    });
    connect(VisPaaGrafen, &QCheckBox::stateChanged, this, [this] { main_.Oppdater(Hva::alt); });
    connect(Kopier, &QPushButton::clicked, this, &KeyPointsDialog::CopyList);
}

void KeyPointsDialog::Redrawn()
{
    if (!isVisible() && !VisPaaGrafen->isChecked())
        return;
    FindPoints();
    if (VisPaaGrafen->isChecked())
        DrawKeyPointMarks(main_.surface(), {main_.Xmin, main_.Xmaks, main_.Ymin, main_.Ymaks}, points_,
                              Desimaler->value());
}

QString KeyPointsDialog::Text() const
{
    return KeyPointsText(points_, Desimaler->value());
}

void KeyPointsDialog::showEvent(QShowEvent* event)
{
    FindPoints();
    QDialog::showEvent(event);
}

void KeyPointsDialog::FindPoints()
{
    points_ = FindKeyPoints(DrawnCurves(main_));
    ShowList();
}

void KeyPointsDialog::ShowList()
{
    List->setPlainText(Text());
}

void KeyPointsDialog::CopyList()
{
    QGuiApplication::clipboard()->setText(Text());
}
