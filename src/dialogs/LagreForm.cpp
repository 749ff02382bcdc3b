/*
 * Builds the save dialog from the shared graph-file dialog's name box and main button; "Lagre"
 * writes the file with SaveGraphFile and closes only when that returns true.
 */
#include "dialogs/LagreForm.h"

#include "app/Hovedvindu.h"
#include "files/GraphFiles.h"

#include <QLineEdit>
#include <QPushButton>

LagreForm::LagreForm(Hovedvindu& main)
    : GraphFileDialog(&main, QStringLiteral("Lagre som"), 3345, 430), main_(main)
{
    LagreSom = NameBox();
    LagreKnappen = MakeMainButton(QStringLiteral("Lagre"));
    connect(LagreKnappen, &QPushButton::clicked, this, &LagreForm::LagreKnappen_Click);
}

void LagreForm::LagreKnappen_Click()
{
    if (SaveGraphFile(main_, LagreSom->text(), this))
        close();
}
