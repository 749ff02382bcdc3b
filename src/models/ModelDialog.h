// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the regression and the tangent dialog share: a modeless dialog that works a model out from
// the graph whenever it is shown, comes to the front or has a choice changed, shows it or why
// there is none, and writes it into f, g or h with the buttons "Tegn som f(x)" … "Tegn som h(x)".

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;
class GraphWindow;

class ModelDialog : public QDialog {
    Q_OBJECT
public:
    std::array<QPushButton*, 3> DrawAs{};  // "Tegn som f(x)", "Tegn som g(x)", "Tegn som h(x)"
    QLabel* Result = nullptr;              // the model for reading, or why there is none

    // Works the model out again from the graph as it is now.
    void Refresh();

protected:
    // The dialog's client area in twips; the result and the buttons fill its lower part from
    // resultTop down.
    ModelDialog(GraphWindow& window, const QString& caption, int widthTwips, int resultTop);

    // The model shown: the text to read, and the expression the buttons write.
    struct Shown {
        QString reading;
        QString expression;  // empty when there is no model; reading then says why
        std::optional<bool> radianer{};  // the angle unit the expression needs, where it needs one
    };
    virtual Shown Work() = 0;
    // After a model was written into a slot.
    virtual void Drawn() {}

    // A radio button whose change works the model out again.
    QRadioButton* MakeChoice(const QString& caption, int left, int top, int width);
    // "f(x)", "g(x)", "h(x)" in a row at `top`, none chosen yet; and the slot chosen among them.
    std::array<QRadioButton*, 3> MakeSlotChoices(int top);
    static int ChosenSlot(const std::array<QRadioButton*, 3>& choices);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    GraphWindow& window_;

private:
    void DrawAs_Click(int k);

    Shown shown_;
};
