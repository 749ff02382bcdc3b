// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TickLabelControls.h"

#include "platform/Fonts.h"
#include "platform/Surface.h"
#include "platform/Twips.h"
#include "widgets/HiddenFromScreenReaders.h"
#include "window/ControlPlaces.h"

#include <QLabel>

#include <algorithm>

namespace {

// The label takes the graph's background and axis-line colours so that it blends with the plot.
// setFixedWidth gives it 615 twips, then the limits are lifted again, so it starts at that width
// while adjustSize may still resize it later.
QLabel* MakeTickLabel(QWidget& parent, const QString& caption, const QString& name)
{
    auto* label = new QLabel(caption, &parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToQColor(Colours::GraphBackground));
    palette.setColor(QPalette::WindowText, ToQColor(Colours::AxisLines));
    label->setPalette(palette);
    label->setFont(NamedFont(QStringLiteral("Arial"), 12));
    label->setFixedWidth(Twips(615));
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    label->hide();
    HideFromScreenReaders(*label);  // the graph's description says the ranges
    return label;
}

}  // namespace

// Index 0 of each array is the template, captioned "Xoriginal" or "Yoriginal". Every other label
// copies its template's text and is named by its index: XTall1, YTall1 and so on.
TickLabelControls::TickLabelControls(QWidget& graph, const Surface& surface) : surface_(surface)
{
    XTall[0] = MakeTickLabel(graph, QStringLiteral("Xoriginal"), QStringLiteral("XTall0"));
    YTall[0] = MakeTickLabel(graph, QStringLiteral("Yoriginal"), QStringLiteral("YTall0"));
    for (std::size_t i = 1; i < XTall.size(); ++i) {
        XTall[i] = MakeTickLabel(graph, XTall[0]->text(), QStringLiteral("XTall%1").arg(i));
        YTall[i] = MakeTickLabel(graph, YTall[0]->text(), QStringLiteral("YTall%1").arg(i));
    }
}

QLabel* TickLabelControls::LabelOf(Axis axis, int n) const
{
    // There is no range check: n must lie in 0 … MaxTickLabels, the bounds of both arrays.
    return axis == Axis::X ? XTall[static_cast<std::size_t>(n)] : YTall[static_cast<std::size_t>(n)];
}

void TickLabelControls::HideAll()
{
    // The loop starts at 1 and stops at MaxTickLabels inclusive, so it reaches the last element of
    // the MaxTickLabels + 1 arrays while leaving both templates alone.
    for (int i = 1; i <= MaxTickLabels; ++i) {
        XTall[static_cast<std::size_t>(i)]->hide();
        YTall[static_cast<std::size_t>(i)]->hide();
    }
}

QSizeF TickLabelControls::Prepare(Axis axis, int n, const QString& caption, int pointSize)
{
    QLabel* label = LabelOf(axis, n);
    QFont font(QStringLiteral("Arial"));
    // A size the label cannot show is kept within what a label can carry.
    font.setPointSize(std::clamp(pointSize, 1, 200));
    label->setFont(font);
    label->setText(caption);
    label->setAlignment(axis == Axis::X ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    // adjustSize fits the label to the new font and text. Its pixel size is then converted into
    // the surface's user units, which the caller lays out in.
    label->adjustSize();
    return {surface_.UserWidthOf(label->width()), surface_.UserHeightOf(label->height())};
}

void TickLabelControls::Place(Axis axis, int n, double left, double top, bool visible)
{
    QLabel* label = LabelOf(axis, n);
    // The surface turns the user-unit corner into a position; visible then decides whether the
    // placed label is seen, so a label can be placed yet stay hidden.
    ShowControlAt(*label, surface_, {left, top});
    label->setVisible(visible);
}

double TickLabelControls::TemplateWidth()
{
    // Reads the Y template at index 0, which got 615 twips when it was made.
    return surface_.UserWidthOf(YTall[0]->width());
}
