// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointsDialog.h"

#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointMarks.h"
#include "analysis/KeyPointsText.h"
#include "widgets/DialogLayout.h"
#include "platform/Translation.h"
#include "platform/Twips.h"
#include "window/GraphWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

KeyPointsDialog::KeyPointsDialog(GraphWindow& window) : QDialog(window.widget()), window_(window)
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
            window_.RequestRedraw(Hva::alt);
        else
            ShowList();
    });
    connect(VisPaaGrafen, &QCheckBox::stateChanged, this, [this] { window_.RequestRedraw(Hva::alt); });
    connect(Kopier, &QPushButton::clicked, this, &KeyPointsDialog::CopyList);
}

void KeyPointsDialog::Redrawn(Surface& surface, const Plan& plan)
{
    if (!isVisible() && !VisPaaGrafen->isChecked())
        return;
    FindPoints(plan);
    if (VisPaaGrafen->isChecked())
        DrawKeyPointMarks(surface, {plan.view.Xmin, plan.view.Xmaks, plan.view.Ymin, plan.view.Ymaks}, points_,
                          Desimaler->value());
}

QString KeyPointsDialog::Text() const
{
    return KeyPointsText(points_, Desimaler->value());
}

void KeyPointsDialog::showEvent(QShowEvent* event)
{
    FindPoints(window_.plan());
    QDialog::showEvent(event);
}

void KeyPointsDialog::FindPoints(const Plan& plan)
{
    points_ = FindKeyPoints(DrawnCurves(plan));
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
