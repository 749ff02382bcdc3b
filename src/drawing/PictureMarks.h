// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks that features draw on pictures of the graph as they draw them on the screen, such as the
// special points' rings: each window keeps a list of them, asked when a picture is made.

#include "drawing/Curves.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

// Draws a mark on a surface whose scale is the graph's (a point (x, y) stands at (x, -y)), within
// the window; sizes given in screen pixels are taken through Surface::UserWidthOfScreenPixels.
using PictureMark = std::function<void(Surface& surface, const CurveWindow& window)>;

class PictureMarks : public QObject {
    Q_OBJECT
public:
    // The list kept with the window (any QObject standing for it), made when first asked for.
    static PictureMarks& Of(QObject& window);

    // A feature's mark as things stand when the picture is made, or none.
    using Source = std::function<std::optional<PictureMark>()>;
    void Add(Source source);
    // The marks to draw now, in the order their features were added.
    std::vector<PictureMark> Now() const;

private:
    explicit PictureMarks(QObject* window);

    std::vector<Source> sources_;
};
