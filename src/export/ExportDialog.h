// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Eksporter grafen…": the format, the diagram's width and height in centimetres, the PNG
// resolution, colour or black and the file; it opens with the choices last used and keeps them
// when a file has been written.

#include "export/ExportChoices.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class GraphWindow;

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(GraphWindow& window, QWidget* parent);

    QComboBox* Format = nullptr;
    QLineEdit* Width = nullptr;
    QLineEdit* Height = nullptr;
    QLineEdit* Resolution = nullptr;
    QCheckBox* Farger = nullptr;
    QLineEdit* File = nullptr;
    QPushButton* Choose = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* Cancel = nullptr;

    // Writes the file from the fields; a field that cannot be used is named in a message and the
    // dialog stays open.
    void ExportButton_Click();

private:
    void Show(const ExportChoices& choices);
    void FormatChanged();
    void ChooseFile();
    PaperFormat ChosenFormat() const;

    GraphWindow& window_;
};
