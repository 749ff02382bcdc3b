// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The legend sample of a function slot (Strek): its line width and colour are the slot's.

#include "widgets/SampleBox.h"

class LegendBox : public SampleBox {
    Q_OBJECT
public:
    using SampleBox::SampleBox;

    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int width);

protected:
    QString ShownInWords() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int drawWidth_ = 1;
};
