// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/NoteOverGraph.h"

#include <QLabel>

namespace {

constexpr int ShownMilliseconds = 5000;
constexpr int MarginPixels = 12;

}  // namespace

// The label is a child of the graph widget, so it is placed in the graph's coordinates and lets
// clicks through to it; the single-shot timer hides it five seconds after the last Show.
NoteOverGraph::NoteOverGraph(QWidget& graph) : label_(new QLabel(&graph))
{
    label_->setObjectName(QStringLiteral("NoteOverGraph"));
    label_->setStyleSheet(QStringLiteral("QLabel { background: #fff8d0; color: black; border: 1px solid #a08000; "
                                         "padding: 6px; }"));
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->hide();
    hide_.setSingleShot(true);
    hide_.setInterval(ShownMilliseconds);
    QObject::connect(&hide_, &QTimer::timeout, label_, &QWidget::hide);
}

void NoteOverGraph::Show(const QString& text)
{
    label_->setText(text);
    label_->adjustSize();
    const QWidget* graph = label_->parentWidget();
    // adjustSize comes first so that width() fits the new text. The note is then centred across
    // the graph, MarginPixels below its top edge.
    label_->move((graph->width() - label_->width()) / 2, MarginPixels);
    label_->show();
    label_->raise();
    // Restarting the timer gives a note that replaces a shown one its own full five seconds.
    hide_.start();
}

QString NoteOverGraph::Shown() const
{
    return label_->isVisible() ? label_->text() : QString();
}
