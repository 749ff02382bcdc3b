// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open dialog "Åpne": the graph file named in Aapne is read; the file list follows the
// pattern typed or chosen in "Type:".

#include "files/GraphFileDialog.h"


class HenteForm : public GraphFileDialog {
public:
    HenteForm(QWidget* parent, GraphFileAction open);

    QLineEdit* Aapne = nullptr;  // the name box "Åpne"
    QLabel* Label2 = nullptr;
    QComboBox* FilType = nullptr;
    QPushButton* AapneKnappen = nullptr;

    // Reads the graph file and closes the dialog; a file that cannot be read is reported,
    // nothing is changed and the dialog stays open.
    void AapneKnappen_Click();

private:
    GraphFileAction open_;
};
