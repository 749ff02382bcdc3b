// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TickLabelControls.h"

#include "window/Hovedvindu.h"

#include <QLabel>

#include <algorithm>

namespace {

QLabel* LabelOf(Hovedvindu& main, Axis axis, int n)
{
    return axis == Axis::X ? main.XTall[static_cast<std::size_t>(n)] : main.YTall[static_cast<std::size_t>(n)];
}

}  // namespace

void TickLabelControls::HideAll()
{
    for (int i = 1; i <= MaxTickLabels; ++i) {
        main_.XTall[static_cast<std::size_t>(i)]->hide();
        main_.YTall[static_cast<std::size_t>(i)]->hide();
    }
}

QSizeF TickLabelControls::Prepare(Axis axis, int n, const QString& caption, int pointSize)
{
    QLabel* label = LabelOf(main_, axis, n);
    QFont font(QStringLiteral("Arial"));
    // A size the label cannot show is kept within what a label can carry.
    font.setPointSize(std::clamp(pointSize, 1, 200));
    label->setFont(font);
    label->setText(caption);
    label->setAlignment(axis == Axis::X ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    label->adjustSize();
    return {main_.UserWidthOf(label), main_.UserHeightOf(label)};
}

void TickLabelControls::Place(Axis axis, int n, double left, double top, bool visible)
{
    QLabel* label = LabelOf(main_, axis, n);
    main_.PlaceControl(label, left, top);
    label->setVisible(visible);
}

double TickLabelControls::TemplateWidth()
{
    return main_.UserWidthOf(main_.YTall[0]);
}
