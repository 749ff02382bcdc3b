// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

namespace {

// Watches for the window's first paint; the process ends once the frame it paints has been shown,
// which the window does before the event loop takes the next event.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { _exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void EndAtFirstFrameIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsSet("TAVIK_END_AT_FIRST_FRAME"))
        new FirstFrameWatch(window);
}
