// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

namespace {

// Watches for the window's first paint; the work is queued after it, so it runs once the frame it
// paints has been shown, which the window does before the event loop takes the next event.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}

void EndAtFirstFrameIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsSet("TAVIK_END_AT_FIRST_FRAME"))
        AfterFirstFrame(window, [] { _exit(0); });
}
