// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GraphFileDrop.h"

#include "files/GraphFiles.h"
#include "files/UnsavedChanges.h"
#include "window/GraphWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QUrl>
#include <QWidget>

namespace {

// The one local file a drop carries; empty for anything else.
QString DroppedFile(const QMimeData* data)
{
    // Only a drop of exactly one URL that is a local file counts; several files or a web link give
    // an empty name.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

class DropFilter : public QObject {
public:
    // Parented to the window's widget, which therefore owns the filter and deletes it.
    explicit DropFilter(GraphWindow& window) : QObject(window.widget()), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A drag is accepted only when it carries one local file, and either way the event stops
        // here.
        if (event->type() == QEvent::DragEnter) {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            if (!DroppedFile(enter->mimeData()).isEmpty())
                enter->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString name = DroppedFile(drop->mimeData());
            if (name.isEmpty())
                return true;
            // The drop is accepted before the unsaved-work question, so it counts as taken even
            // when MayDiscardChanges says no and nothing opens.
            drop->acceptProposedAction();
            if (MayDiscardChanges(window_))
                OpenGraphFile(window_.graph(), name, window_.widget());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    GraphWindow& window_;
};

}  // namespace

void AcceptDroppedGraphFiles(GraphWindow& window)
{
    // Without setAcceptDrops the widget gets no drag events for the filter to see.
    window.widget()->setAcceptDrops(true);
    window.widget()->installEventFilter(new DropFilter(window));
}
