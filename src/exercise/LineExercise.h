// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line exercise on the main window: the pupil writes the equation of the line through two
// random points after " y =", and a red R marks a right answer. The exercise owns its controls on
// the graph and keeps its state in the document.

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class GraphWindow;
class Surface;
struct Plan;

class LineExercise : public QObject {
public:
    // Makes the controls on the graph, hidden, and connects "Oppgave (av/på)", "Nye punkter" and
    // "Tegn"; the controls follow the document at every redraw.
    explicit LineExercise(GraphWindow& window);

    // The handlers: the menu item "Oppgave (av/på)", the buttons "Nye punkter" and "Tegn".
    void Oppgave_Click();
    void NyePunkter_Click();
    void TegnLinje_Click();

private:
    void CreateControls();
    // Part of every redraw: the answer row and the mark R as the document has them.
    void VisOppgavePunkter();

    GraphWindow& window_;
    QLabel* OppgaveY = nullptr;
    QLineEdit* ToPunkter = nullptr;
    QPushButton* TegnLinje = nullptr;
    QPushButton* NyePunkter = nullptr;
    QLabel* R = nullptr;
};
