// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/LagreForm.h"

#include "platform/Translation.h"

#include <QLineEdit>
#include <QPushButton>

// The save action is called only from LagreKnappen_Click, with the text of LagreSom.
LagreForm::LagreForm(QWidget* parent, GraphFileAction save)
    : GraphFileDialog(parent, Tavik::tr("Lagre som"), 3345, 430), save_(std::move(save))
{
    LagreSom = NameBox();
    LagreKnappen = MakeMainButton(Tavik::tr("Lagre"));
    connect(LagreKnappen, &QPushButton::clicked, this, &LagreForm::LagreKnappen_Click);
}

void LagreForm::LagreKnappen_Click()
{
    // Closes only when the save action returns true; otherwise the typed name stays for another
    // try.
    if (save_(LagreSom->text(), this))
        close();
}
