// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marker sample of a point (Pkt): a filled dot in the point's colour, its radius in twips
// being the point's marker size.

#include "widgets/SampleBox.h"

#include <cstdint>

class MarkerBox : public SampleBox {
    Q_OBJECT
public:
    using SampleBox::SampleBox;

    std::int16_t Radius() const { return radius_; }
    void SetRadius(std::int16_t twips);

protected:
    QString ShownInWords() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::int16_t radius_ = 20;
};
