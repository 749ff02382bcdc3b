#pragma once
// The function dialog: three rows f, g, h whose fields are the store of the function slots.

#include "platform/Colour.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class Hovedvindu;
class LegendBox;

class FInput : public QDialog {
    Q_OBJECT
public:
    explicit FInput(Hovedvindu& main);

    std::array<QLineEdit*, 3> FavX{};
    std::array<QLineEdit*, 3> FXfra{};
    std::array<QLineEdit*, 3> FXtil{};
    std::array<QCheckBox*, 3> AlleX{};
    std::array<QCheckBox*, 3> Radianer{};
    std::array<LegendBox*, 3> Strek{};
    std::array<QLineEdit*, 3> AntPlott{};

private:
    Hovedvindu& main_;
};
