// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small picture box that shows a sample in its fill colour: the legend of a function slot, the
// marker of a point, the colour swatches of the print dialog. It reports mouse releases, and takes
// the keyboard's focus: Space acts as the left button, the up and down arrows as the right one. Its
// accessible name says what it is for and what it shows ("Farge for f(x): rød"), anew at each change.

#include "platform/Colour.h"

#include <QWidget>

class SampleBox : public QWidget {
    Q_OBJECT
public:
    explicit SampleBox(QWidget* parent = nullptr);

    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour colour);
    // What the sample is for, such as "Farge for f(x)"; its name adds what it shows.
    void SetSubject(const QString& subject);

signals:
    void MouseUp(Qt::MouseButton button);

protected:
    // What the sample shows, in words: its colour unless a kind of sample says more.
    virtual QString ShownInWords() const;
    // Says the name again after what the sample shows has changed.
    void SayWhatIsShown();

    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // After the sample's own painting, a dotted frame while it has the focus.
    bool event(QEvent* event) override;

private:
    Colour fillColor_ = Colours::Black;
    QString subject_;
};
