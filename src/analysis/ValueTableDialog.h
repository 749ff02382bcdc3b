// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Verditabell": Fra, Til and Steg (the x-axis's range and unit when first shown), and
// the table of the drawn curves' values, made again whenever a field or the curves change.

#include "analysis/ValueTable.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class GraphWindow;

class ValueTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit ValueTableDialog(GraphWindow& window);

    QLineEdit* Fra = nullptr;
    QLineEdit* Til = nullptr;
    QLineEdit* Steg = nullptr;
    QTableWidget* Table = nullptr;
    QLabel* Message = nullptr;  // why no table can be made, or empty
    QPushButton* Kopier = nullptr;

    // The table made again from the fields; a refusal leaves it empty with the message shown.
    void MakeTable();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTable();
    void CopyTable();

    GraphWindow& window_;
    ValueTable table_;
    bool fieldsGiven_ = false;
};
