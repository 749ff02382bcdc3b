// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/HenteForm.h"

#include "widgets/DialogLayout.h"
#include "platform/Translation.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the dialog on GraphFileDialog's name box and main button. The open action is kept and
// called only from AapneKnappen_Click, with the name as typed.
HenteForm::HenteForm(QWidget* parent, GraphFileAction open)
    : GraphFileDialog(parent, Tavik::tr("Åpne"), 3255, 360), open_(std::move(open))
{
    Aapne = NameBox();
    Label2 = MakeCaption(this, Tavik::tr("Type:"), 165, 2880, 9.75);
    FilType = new QComboBox(this);
    // The box is editable so that a pattern of the pupil's own can be typed. NoInsert keeps the
    // list at its two patterns however many are typed.
    FilType->setEditable(true);
    FilType->setInsertPolicy(QComboBox::NoInsert);
    FilType->setFont(DialogFont(9.75));
    FilType->setGeometry(TwipsRect(960, 2835, 1215, 315));
    FilType->addItems({QStringLiteral("*.tvk"), QStringLiteral("*.*")});
    FilType->setAccessibleName(Tavik::tr("Type"));
    FilType->lineEdit()->setAccessibleName(Tavik::tr("Type"));
    FilType->setEditText(QStringLiteral("*.tvk"));
    // Connected after the start text is set, so SetPattern is not called for that text.
    connect(FilType, &QComboBox::editTextChanged, this, &HenteForm::SetPattern);
    AapneKnappen = MakeMainButton(Tavik::tr("Åpne"));
    connect(AapneKnappen, &QPushButton::clicked, this, &HenteForm::AapneKnappen_Click);
}

void HenteForm::AapneKnappen_Click()
{
    // The dialog closes only when the open action returns true. On false it stays open with the
    // name as typed.
    if (open_(Aapne->text(), this))
        close();
}
