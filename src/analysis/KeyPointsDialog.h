// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Spesielle punkter": the special points of the drawn curves as a list, rounded to the
// chosen decimals, marked on the graph on request and copied to the clipboard as text. The points
// are sought again when a redraw shows other curves or ranges while the dialog is shown or the
// marks are on, off the window's thread: the list says "beregner …" until they are found, and
// the marks are drawn when they are.

#include "analysis/BackgroundSearch.h"
#include "analysis/KeyPoints.h"
#include "drawing/PictureMarks.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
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
    QLineEdit* Level = nullptr;  // "y =": with a number k, the solutions of f(x) = k are listed too

    // The step of every redraw: the points sought for the curves drawn, and marked when asked for.
    void Redrawn(Surface& surface, const Plan& plan);
    // The list as the clipboard gets it.
    QString Text() const;
    // The points of the curves drawn are being sought.
    bool Searching() const;
    // The marks as a picture gets them: while "Vis på grafen" is ticked and the points are found.
    std::optional<PictureMark> MarksForPicture() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Search(const Plan& plan);
    void Found(const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found);
    void ShowList();
    void DrawMarks(Surface& surface, const GraphState& view);
    void CopyList();

    // What a search is asked: the curves, and the level of f(x) = k.
    struct Question {
        std::vector<AnalysedCurve> curves;
        std::optional<double> level;
        bool operator==(const Question&) const = default;
    };

    GraphWindow& window_;
    BackgroundSearch* search_ = nullptr;
    Question asked_;                // the newest search's
    std::optional<Question> shown_;  // the search whose points are in found_
    FoundKeyPoints found_;
};
