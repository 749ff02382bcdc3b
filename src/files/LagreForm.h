// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialog "Lagre som": the graph is written under the name in LagreSom.

#include "files/GraphFileDialog.h"


class LagreForm : public GraphFileDialog {
public:
    LagreForm(QWidget* parent, GraphFileAction save);

    QLineEdit* LagreSom = nullptr;
    QPushButton* LagreKnappen = nullptr;

    // Writes the graph file and closes the dialog; a file that cannot be written is reported
    // and the dialog stays open.
    void LagreKnappen_Click();

private:
    GraphFileAction save_;
};
