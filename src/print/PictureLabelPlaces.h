// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a picture's point captions and formula labels stand: inside the diagram box where they fit,
// and apart from one another.

#include "labels/Etikett.h"
#include "print/DiagramBox.h"
#include "print/Printout.h"

#include <QRectF>

#include <vector>

// The smallest type a picture gets, in points.
inline constexpr double SmallestPoints = 6.0;

// A caption's top left corner (twips): at the point, or to its left or above it, inside the box and
// off the places taken where it can be.
QPointF CaptionCorner(const DiagramBox& b, QPointF point, QSizeF caption, const std::vector<QRectF>& taken);

// How the formula labels are set: in graph units, their type a fraction of the screen's that follows
// the picture's size, never under SmallestPoints.
PaperLabelScale FormulaScale(const DiagramBox& b, const PictureLabels& labels);

// The formula labels moved where they stay inside the box and off the taken places (twips), taken
// places growing by each label placed; label.x and label.y as the plan has them (graph x, surface y).
std::vector<FormulaLabel> PlacedFormulaLabels(const DiagramBox& b, const PictureLabels& labels,
                                              std::vector<QRectF>& taken);
