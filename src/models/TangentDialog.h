// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Tangent": the tangent to f, g or h at x = a, shown as y = m·x + c with its slope and written
// into a function slot.

#include "models/ModelDialog.h"

#include <array>

class QLineEdit;

class TangentDialog : public ModelDialog {
    Q_OBJECT
public:
    explicit TangentDialog(GraphWindow& window);

    std::array<QRadioButton*, 3> Functions{};  // "f(x)", "g(x)", "h(x)"
    QLineEdit* At = nullptr;                   // a, with the decimal comma

protected:
    Shown Work() override;
};
