/*
 * Shows a plain modal message box with an OK button, unless InterceptMessages has installed a
 * sink, which then receives every text and title instead.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace {

MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title)
{
    if (Sink()) {
        Sink()(text, title);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void InterceptMessages(MessageSink sink)
{
    Sink() = std::move(sink);
}
