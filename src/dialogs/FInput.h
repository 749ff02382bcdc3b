// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function dialog: three rows f, g, h whose fields are the store of the function slots.

#include "graph/Records.h"
#include "platform/Colour.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class AkseInput;
class GraphHost;
struct GraphState;
class LegendBox;

class FInput : public QDialog {
    Q_OBJECT
public:
    FInput(GraphState& state, GraphHost& host, const AkseInput& axes, QWidget* parent);

    std::array<QLineEdit*, 3> FavX{};
    std::array<QLineEdit*, 3> FXfra{};
    std::array<QLineEdit*, 3> FXtil{};
    std::array<QCheckBox*, 3> AlleX{};
    std::array<QCheckBox*, 3> Radianer{};
    std::array<LegendBox*, 3> Strek{};
    std::array<QLineEdit*, 3> AntPlott{};
    QPushButton* AvbrytKnappen = nullptr;  // "Glem det"
    QPushButton* TegnFavX = nullptr;       // "Tegn"

    // Slot k (0 f, 1 g, 2 h) as its fields hold it, and the fields set from a record.
    FunctionSlot Slot(int k) const;
    void SetSlot(int k, const FunctionSlot& slot);

    // What the dialog does when it is painted: the ranges follow the axis where "Hele aksen"
    // is ticked, and the copies that "Glem det" returns to are taken.
    void Strek_Paint();
    void Strek_Mouseup(int k, Qt::MouseButton button);
    void AlleX_Click(int k);
    void TegnFavX_Click();
    void AvbrytKnappen_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    struct SlotCopy {
        QString favX, fra, til, antPlott;
        bool radianer = true;
        bool alleX = true;
        int drawWidth = 1;
        Colour fillColor = Colours::Black;
    };

    void CreateRow(int k);
    // The message for the first slot, in the order f, g, h, that cannot be drawn; empty if none.
    QString FirstProblem();
    QString SlotProblem(int k) const;
    void ShowMessageOverDialog(const QString& text);

    GraphState& state_;
    GraphHost& host_;
    const AkseInput& axes_;
    std::array<SlotCopy, 3> copies_{};
    // Shared by the three legend boxes; kept within their cycles so they never overflow.
    std::int16_t widthClicks_ = 0;
    std::int16_t colourClicks_ = 0;
};
