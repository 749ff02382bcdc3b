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
    // Connects "Oppgave (av/på)"; the controls on the graph, with "Nye punkter" and "Tegn", are made
    // when the exercise first shows one, and follow the document at every redraw.
    explicit LineExercise(GraphWindow& window);

    // The handlers: the menu item "Oppgave (av/på)", the buttons "Nye punkter" and "Tegn".
    void Oppgave_Click();
    void NyePunkter_Click();
    void TegnLinje_Click();

private:
    void MakeControlsWhenShown();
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
