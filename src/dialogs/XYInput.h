// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point dialog: ten columns whose fields are the store of the point slots.

#include "graph/Records.h"
#include "platform/Colour.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class GraphHost;
struct GraphState;
class MarkerBox;

class XYInput : public QDialog {
    Q_OBJECT
public:
    XYInput(GraphState& state, GraphHost& host, QWidget* parent);

    std::array<QLineEdit*, 10> XPunkt{};
    std::array<QLineEdit*, 10> YPunkt{};
    std::array<MarkerBox*, 10> Pkt{};  // a marker's radius in twips is the point's size

    QLabel* LabelX = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Shape1 = nullptr;
    QWidget* Line1 = nullptr;
    std::array<QWidget*, 10> Line2{};
    QPushButton* AlleLikKnappen = nullptr;
    QPushButton* AvbrytKnappen = nullptr;
    QPushButton* PussUtKnappen = nullptr;
    QPushButton* OKTegn = nullptr;

    // Point i as its fields hold it, and the fields set from a record.
    PointSlot Point(int i) const;
    void SetPoint(int i, const PointSlot& point);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape forgets the edits, as "Glem det" does.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateDesignControls();
    void CreateColumn(int i);
    void ConnectHandlers();
    void SaveCopies();
    bool MoveFocusByKey(QObject* field, int key);

    void Pkt_MouseUp(int i, Qt::MouseButton button);
    void AlleLikKnappen_Click();
    void OKTegn_Click();
    bool ReportPointThatIsNoNumber();
    void AvbrytKnappen_Click();
    void PussUtKnappen_Click();

    GraphState& state_;
    GraphHost& host_;
    // Click counters shared by the ten marker boxes, kept modulo the five steps they cycle.
    int sizeCounter_ = 0;
    int colourCounter_ = 0;
    std::array<QString, 10> savedX_;
    std::array<QString, 10> savedY_;
};
