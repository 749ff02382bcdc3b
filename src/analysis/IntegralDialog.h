// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Integral": the definite integral of f, g or h from a to b, or the area between two
// of them, worked out whenever a choice or the graph changes; shaded on the graph on request and
// copied to the clipboard as a line of text.

#include "analysis/PlanIntegrals.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Surface;
class GraphWindow;

class IntegralDialog : public QDialog {
    Q_OBJECT
public:
    explicit IntegralDialog(GraphWindow& window);

    QComboBox* Task = nullptr;  // "f(x)" … "mellom g og h"
    QLineEdit* From = nullptr;  // a
    QLineEdit* To = nullptr;    // b
    QLabel* Result = nullptr;
    QSpinBox* Desimaler = nullptr;
    QCheckBox* VisPaaGrafen = nullptr;  // "Vis på grafen"
    QPushButton* Kopier = nullptr;

    // The step of every redraw: the answer worked out for the curves drawn, and the region shaded
    // when asked for.
    void Redrawn(Surface& surface, const Plan& plan);
    // The region of the answer shown, shaded on any surface drawn from the plan (the window, a
    // printout, a picture) while "Vis på grafen" is ticked; nothing otherwise.
    void Shade(Surface& surface, const Plan& plan) const;
    // The line the clipboard gets; empty without an answer.
    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Answer {
        IntegralTask task;
        double a = 0;
        double b = 0;
        std::optional<IntegralResult> result;  // nothing where a slot is empty
    };

    void Refresh();
    void Work(const Plan& plan);
    void ShowAnswer();
    IntegralTask ChosenTask() const;
    void FillTasks();

    GraphWindow& window_;
    std::optional<Answer> answer_;  // nothing while a or b is no number
    QString workedFor_;             // the curves and question the answer is for
};
