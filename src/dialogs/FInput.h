// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function dialog: three rows f, g, h, a view of the document's function slots. It loads them
// when shown and when they change while it is open, "Tegn" stores them and "Glem det" reloads them.

#include "graph/ExpressionMessage.h"
#include "graph/Records.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class Graph;
class LegendBox;

class FInput : public QDialog {
    Q_OBJECT
public:
    FInput(Graph& graph, QWidget* parent);

    std::array<QLineEdit*, 3> FavX{};
    std::array<QLineEdit*, 3> FXfra{};
    std::array<QLineEdit*, 3> FXtil{};
    std::array<QCheckBox*, 3> AlleX{};
    std::array<QCheckBox*, 3> Radianer{};
    std::array<LegendBox*, 3> Strek{};
    std::array<QLineEdit*, 3> AntPlott{};
    QPushButton* AvbrytKnappen = nullptr;  // "Glem det"
    QPushButton* TegnFavX = nullptr;       // "Tegn"

    // Slot k (0 f, 1 g, 2 h) as its fields hold it.
    FunctionSlot Slot(int k) const;

    void Strek_Mouseup(int k, Qt::MouseButton button);
    void AlleX_Click(int k);
    void TegnFavX_Click();
    void AvbrytKnappen_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void CreateRow(int k);
    // The fields of every slot from the document; the ranges of a slot that follows the whole axis
    // show the axis as drawn.
    void Load();
    // The fields whose slot value the document has changed since they were loaded.
    void GraphChanged();
    void ShowSlot(int k, const FunctionSlot& slot);
    void ShowWholeAxis(int k);
    void ShowChangedFields(int k, const FunctionSlot& now, const FunctionSlot& before);
    struct Problem {
        int slot = 0;
        ExpressionRefusal refusal;
    };
    // Why the first slot, in the order f, g, h, that cannot be drawn cannot; an empty message if none.
    Problem FirstProblem();
    ExpressionRefusal SlotProblem(int k) const;

    Graph& graph_;
    std::array<FunctionSlot, 3> loaded_{};  // the document's slots as last loaded
    // Shared by the three legend boxes; kept within their cycles so they never overflow.
    std::int16_t widthClicks_ = 0;
    std::int16_t colourClicks_ = 0;
};
