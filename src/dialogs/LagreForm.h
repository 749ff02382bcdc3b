#pragma once
// The save dialog "Lagre som": the graph is written under the name in LagreSom.

#include "files/GraphFileDialog.h"

class Hovedvindu;

class LagreForm : public GraphFileDialog {
public:
    explicit LagreForm(Hovedvindu& main);

    QLineEdit* LagreSom = nullptr;
    QPushButton* LagreKnappen = nullptr;

    // Writes the graph file and closes the dialog; a file that cannot be written is reported
    // and the dialog stays open.
    void LagreKnappen_Click();

private:
    Hovedvindu& main_;
};
