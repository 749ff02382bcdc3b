// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Regresjon": fits a model to the drawn points of the point dialog, shows it with R² and writes
// it into a function slot.

#include "models/Fits.h"
#include "models/ModelDialog.h"

#include <array>

class RegressionDialog : public ModelDialog {
    Q_OBJECT
public:
    explicit RegressionDialog(GraphWindow& window);

    // "Lineær", "Andregrad", "Eksponentiell", "Potens", in the order of Model.
    std::array<QRadioButton*, 4> Models{};

    Model Chosen() const;

protected:
    Shown Work() override;
    // Offers the view that shows every point when some lie outside it.
    void Drawn() override;
};
