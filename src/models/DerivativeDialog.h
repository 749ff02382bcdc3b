// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Derivert": the derivative of f, g or h as an expression of the language, shown and written into
// a function slot.

#include "models/ModelDialog.h"

#include <array>

class DerivativeDialog : public ModelDialog {
    Q_OBJECT
public:
    explicit DerivativeDialog(GraphWindow& window);

    std::array<QRadioButton*, 3> Functions{};  // "f(x)", "g(x)", "h(x)": the function differentiated

protected:
    Shown Work() override;
};
