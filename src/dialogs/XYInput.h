#pragma once
// The point dialog: ten columns whose fields are the store of the point slots.

#include "platform/Colour.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;
class Hovedvindu;
class MarkerBox;

class XYInput : public QDialog {
    Q_OBJECT
public:
    explicit XYInput(Hovedvindu& main);

    std::array<QLineEdit*, 10> XPunkt{};
    std::array<QLineEdit*, 10> YPunkt{};
    std::array<MarkerBox*, 10> Pkt{};

private:
    Hovedvindu& main_;
};
