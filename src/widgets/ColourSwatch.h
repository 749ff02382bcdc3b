// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small filled shape that only shows a colour: the print dialog's line colour samples.

#include "widgets/SampleBox.h"

class ColourSwatch : public SampleBox {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
