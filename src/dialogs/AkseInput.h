// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axis dialog: ranges, units, tick-label font sizes and grid switches as typed text, a view of the
// document's axis settings. It loads them when shown and when they change while it is open, OK stores
// them and "Glem det" reloads them. Leaving a range field moves that end of the view at once.

#include "graph/GraphContent.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class Graph;

class AkseInput : public QDialog {
    Q_OBJECT
public:
    AkseInput(Graph& graph, QWidget* parent);

    // The fields as they stand.
    AxisFields Axes() const;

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
    std::array<QLineEdit*, 8> TextFields() const;
    void CreateControls();
    // The fields from the document's axis texts.
    void Load();
    void ShowAxes(const AxisFields& axes);
    void GraphChanged();
    void ShowMessageOverDialog(const QString& text);
    bool CheckRanges();
    // The document with the fields applied: the view, the texts and the ranges of the slots that
    // follow the whole axis.
    void ApplyFields(GraphContent& content);

    Graph& graph_;
    AxisFields loaded_;  // the document's axis texts as last loaded
};
