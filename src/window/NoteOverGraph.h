// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short note at the top of the graph that goes away by itself after a few seconds.

#include <QString>
#include <QTimer>

class QLabel;
class QWidget;

class NoteOverGraph {
public:
    explicit NoteOverGraph(QWidget& graph);

    void Show(const QString& text);
    // The note shown now; empty when none is.
    QString Shown() const;

private:
    QLabel* label_;
    QTimer hide_;
};
