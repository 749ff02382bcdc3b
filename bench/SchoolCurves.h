// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench's window: three school curves over the start window, as the pupil sees them.

#include "dialogs/FInput.h"
#include "window/Hovedvindu.h"

#include <QLineEdit>

#include <array>

// The window as the pupil sees it, with the three school curves at the given count of intervals.
inline void ShowSchoolCurves(Hovedvindu& window, int intervals)
{
    window.setWindowState(Qt::WindowNoState);
    window.resize(1600, 1000);
    window.show();
    const std::array<const char*, 3> expressions{"2*x^2-3*sin(x)", "(x+1)/(x-1)", "exp(÷x^2/2)"};
    for (std::size_t k = 0; k < expressions.size(); ++k) {
        window.fInput().FavX[k]->setText(QString::fromUtf8(expressions[k]));
        window.fInput().AntPlott[k]->setText(QString::number(intervals));
    }
}
