// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Spesielle punkter": the special points of the drawn curves as a list, rounded to the
// chosen decimals, marked on the graph on request and copied to the clipboard as text. The points
// are found again at every redraw while the dialog is shown or the marks are on.

#include "analysis/KeyPoints.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class Surface;
class GraphWindow;

class KeyPointsDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyPointsDialog(GraphWindow& window);

    QPlainTextEdit* List = nullptr;
    QSpinBox* Desimaler = nullptr;
    QCheckBox* VisPaaGrafen = nullptr;  // "Vis på grafen"
    QPushButton* Kopier = nullptr;

    // The step of every redraw: the points found again and marked when asked for.
    void Redrawn(Surface& surface, const Plan& plan);
    // The list as the clipboard gets it.
    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FindPoints(const Plan& plan);
    void ShowList();
    void CopyList();

    GraphWindow& window_;
    std::vector<KeyPoint> points_;
};
