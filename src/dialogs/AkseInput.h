// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axis dialog: ranges, units, tick-label font sizes and grid switches as typed text.

#include "graph/Records.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class FInput;
class GraphHost;
struct GraphState;

class AkseInput : public QDialog {
    Q_OBJECT
public:
    AkseInput(GraphState& state, GraphHost& host, QWidget* parent);
    // The function dialog, whose slots that follow the axis take the x range at "OK".
    void SetFunctionDialog(FInput& functions) { functions_ = &functions; }

    // The fields as they stand, and the fields set from a record.
    AxisFields Axes() const;
    void SetAxes(const AxisFields& axes);

    QLineEdit* MiniX = nullptr;
    QLineEdit* MaksiX = nullptr;
    QLineEdit* MiniY = nullptr;
    QLineEdit* MaksiY = nullptr;
    QLineEdit* EnhetX = nullptr;
    QLineEdit* EnhetY = nullptr;
    QLineEdit* XFontSt = nullptr;
    QLineEdit* YFontSt = nullptr;
    QCheckBox* Hlinjer = nullptr;
    QCheckBox* Vlinjer = nullptr;
    QPushButton* GlemKnappen = nullptr;
    QPushButton* OKKnappen = nullptr;

    // Fills the fields from the graph state.
    void Load();
    // Renews the record that "Glem det" returns to (when the dialog is painted).
    void TakeRecord();
    // Leaving a range field: updates that end of the range and the unit at once.
    void RangeFieldLeft(QLineEdit* field);
    void OKKnappen_Click();
    void GlemKnappen_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    struct Record {
        std::array<QString, 8> texts;
        bool hlinjer = true;
        bool vlinjer = true;
    };

    std::array<QLineEdit*, 8> TextFields() const;
    double& StateEndOf(const QLineEdit* field);
    void CreateControls();
    void ShowMessageOverDialog(const QString& text);
    bool CheckRanges();
    void ApplyFields();

    GraphState& state_;
    GraphHost& host_;
    FInput* functions_ = nullptr;
    Record record_;
};
