// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench's window: three school curves over the start window, as the pupil sees them.

#include "graph/Graph.h"
#include "platform/QtText.h"
#include "window/Hovedvindu.h"

#include <array>

inline constexpr std::array<const char*, 3> SchoolExpressions{"2*x^2-3*sin(x)", "(x+1)/(x-1)", "exp(÷x^2/2)"};

// The graph of the three school curves at the given count of intervals.
inline void SetSchoolCurves(Graph& graph, int intervals)
{
    graph.Edit([intervals](GraphContent& content) {
        for (std::size_t k = 0; k < SchoolExpressions.size(); ++k) {
            content.functions[k].FavX = QString::fromUtf8(SchoolExpressions[k]);
            content.functions[k].AntPlott = QLocaleText(intervals);
        }
    });
}

// The window as the pupil sees it, with the three school curves at the given count of intervals.
inline void ShowSchoolCurves(Hovedvindu& window, int intervals)
{
    window.setWindowState(Qt::WindowNoState);
    window.resize(1600, 1000);
    window.show();
    SetSchoolCurves(window.graph(), intervals);
}
