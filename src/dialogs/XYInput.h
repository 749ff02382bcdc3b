// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point dialog: ten columns, a view of the document's point slots. It loads them when shown and
// when they change while it is open, "Tegn" stores them and "Glem det" reloads them.

#include "graph/Records.h"
#include "platform/Colour.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class Graph;
class MarkerBox;

class XYInput : public QDialog {
    Q_OBJECT
public:
    XYInput(Graph& graph, QWidget* parent);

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

    // Point i as its fields hold it.
    PointSlot Point(int i) const;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape forgets the edits, as "Glem det" does.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateDesignControls();
    void CreateColumn(int i);
    void ConnectHandlers();
    void Load();
    void GraphChanged();
    void ShowPoint(int i, const PointSlot& point);
    bool MoveFocusByKey(QObject* field, int key);

    void Pkt_MouseUp(int i, Qt::MouseButton button);
    void AlleLikKnappen_Click();
    void OKTegn_Click();
    bool ReportPointThatIsNoNumber();
    void AvbrytKnappen_Click();
    void PussUtKnappen_Click();

    Graph& graph_;
    std::array<PointSlot, 10> loaded_{};  // the document's points as last loaded
    // Click counters shared by the ten marker boxes, kept modulo the five steps they cycle.
    int sizeCounter_ = 0;
    int colourCounter_ = 0;
};
