// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SampleBox.h"

#include "platform/Translation.h"
#include "widgets/ColourNames.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SampleBox::SampleBox(QWidget* parent) : QWidget(parent)
{
    // StrongFocus lets both Tab and a click give the box focus, which the key handling below
    // needs.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(Tavik::tr("Mellomrom virker som et klikk med venstre museknapp, "
                                       "pil opp eller ned som et klikk med høyre."));
}

void SampleBox::SetFillColor(Colour colour)
{
    fillColor_ = colour;
    // Renames the box for screen readers before the repaint, so the spoken name follows the new
    // colour.
    SayWhatIsShown();
    update();
}

void SampleBox::SetSubject(const QString& subject)
{
    subject_ = subject;
    SayWhatIsShown();
}

QString SampleBox::ShownInWords() const
{
    return ColourName(fillColor_);
}

void SampleBox::SayWhatIsShown()
{
    // No accessible name is set until a subject exists. The "%1: %2" pattern is itself translated,
    // then filled with the subject and the colour's name.
    if (!subject_.isEmpty())
        setAccessibleName(Tavik::tr("%1: %2").arg(subject_, ShownInWords()));
}

void SampleBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Any button's release is reported, with no check that the press happened on this box.
    emit MouseUp(event->button());
}

void SampleBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Space acts as a left click, and up or down as a right click, as the accessible
        // description says. Other keys go to QWidget.
        emit MouseUp(Qt::LeftButton);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit MouseUp(Qt::RightButton);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool SampleBox::event(QEvent* event)
{
    // The base class paints first, through the subclass's paintEvent, so the dotted focus
    // rectangle is drawn on top of it.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Gaining or losing focus repaints the box, so the focus rectangle appears or disappears.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    // After a language change the name is built again in the new language.
    if (event->type() == QEvent::LanguageChange)
        SayWhatIsShown();
    return handled;
}
