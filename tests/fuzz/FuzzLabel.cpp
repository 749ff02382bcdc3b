// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a function's expression, typeset as its formula label on the recording surface:
// no crash, no hang, and every position drawn is finite.
#include "graph/GraphState.h"
#include "labels/Etikett.h"
#include "platform/RecordingSurface.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool Finite(const SurfaceOp& op)
{
    return std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2) &&
           std::isfinite(op.r);
}

// The graph of the program's start, and a narrow one whose layout units are tiny.
GraphState Graph(bool narrow)
{
    GraphState state;
    if (narrow) {
        state.Xmin = 1e-9;
        state.Xmaks = 2e-9;
        state.Ymin = -1e12;
        state.Ymaks = 1e12;
    }
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::int16_t nr = static_cast<std::int16_t>(data[0] % 3);
    const GraphState state = Graph(data[0] & 4);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    RecordingSurface surface(QSize(640, 480), 1.0);
    surface.ScaleLeft = state.Xmin;
    surface.ScaleTop = state.Ymaks;
    surface.ScaleWidth = state.Xmaks - state.Xmin;
    surface.ScaleHeight = state.Ymin - state.Ymaks;
    SkrivEtikett(surface, state, nr, text, state.Xmin, state.Ymaks, Colours::Blue);
    for (const SurfaceOp& op : surface.ops)
        if (!Finite(op)) {
            std::fprintf(stderr, "a position that is not finite in the label of '%s'\n", text.toStdString().c_str());
            std::abort();
        }
    return 0;
}
