// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GraphDrawing.h"

#include "dialogs/FInput.h"
#include "dialogs/XYInput.h"
#include "drawing/Curves.h"
#include "drawing/Points.h"
#include "graph/SampleCount.h"
#include "platform/QtText.h"
#include "platform/Surface.h"
#include "window/Hovedvindu.h"

#include <QLabel>
#include <QLineEdit>

void ShowUsableSampleCount(QLineEdit& antPlott)
{
    // UsableSampleCount gives the count that will be drawn from whatever the field holds; the
    // field is rewritten only when its text is not a locale number or names another count, so a
    // valid entry stays as typed.
    const double count = UsableSampleCount(antPlott.text());
    if (!IsLocaleNumber(antPlott.text()) || ToNumberLocale(antPlott.text()) != count)
        antPlott.setText(QLocaleText(count));
}

void TegnFunksjon(Hovedvindu& main)
{
    Surface& surface = main.surface();
    const CurveWindow window{main.Xmin, main.Xmaks, main.Ymin, main.Ymaks};
    // The three slots f, g and h; an empty expression skips the slot, its sample-count field
    // included.
    for (int k = 0; k < 3; ++k) {
        if (main.fInput().FavX[k]->text().isEmpty())
            continue;
        ShowUsableSampleCount(*main.fInput().AntPlott[k]);
        DrawCurve(surface, window, CurvePlanOf(main.fInput().Slot(k), main));
    }
    // Later drawing starts from width 1, whatever width the curves were drawn with.
    surface.DrawWidth = 1;
}

void TegnPunkter(Hovedvindu& main)
{
    PointSlots points;
    for (int i = 0; i < 10; ++i)
        points[i] = main.xyInput().Point(i);
    const auto labels = DrawPointMarkers(main.surface(), points, main.r, main.Xmin, main.Xmaks);
    for (int i = 0; i < 10; ++i) {
        // A point without a label leaves its QLabel with its last text, place and visibility.
        if (!labels[i])
            continue;
        main.P[i]->setText(labels[i]->caption);
        main.P[i]->adjustSize();
        main.PlaceControl(main.P[i], labels[i]->left, labels[i]->top);
    }
}
