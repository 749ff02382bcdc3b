// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ViewChanges.h"

#include "graph/AxisScale.h"

#include <algorithm>
#include <cmath>

namespace {

// The narrowest range, relative to the size of its ends, whose tick labels (six significant
// digits) still differ, and the widest range at all.
constexpr double NarrowestRelativeWidth = 2e-4;
// These absolute bounds apply beside the relative one above, whatever the ends are.
constexpr double NarrowestWidth = 1e-9;
constexpr double WidestWidth = 1e12;

bool UsableAxis(double minimum, double maksimum, double unit)
{
    // isnormal rejects zero and subnormal widths and units, so dividing by them stays finite.
    return std::isfinite(minimum) && std::isfinite(maksimum) && maksimum > minimum &&
           std::isnormal(maksimum - minimum) && std::isnormal(unit) && unit > 0;
}

// The step the ends of a range of this width are kept to.
double EndStep(double width)
{
    // Width 20 gives 1e-4 and width 0.5 gives 1e-6. A zero width gives a step of 0, which callers
    // must reject.
    return std::pow(10.0, std::floor(std::log10(width)) - 5);
}

double Snapped(double value, double step)
{
    // A zero step yields a non-finite result.
    return std::round(value / step) * step;
}

// Scales as near to equal as this are equal.
constexpr double EqualEnough = 1e-4;

// The range given the width around its centre.
void SetWidthAround(double& minimum, double& maksimum, double width)
{
    // The centre is kept. Snapping may move each end by up to half a step.
    const double centre = (minimum + maksimum) / 2;
    const double step = EndStep(width);
    minimum = Snapped(centre - width / 2, step);
    maksimum = Snapped(centre + width / 2, step);
}

bool ZoomableWidth(double minimum, double maksimum)
{
    const double width = maksimum - minimum;
    const double size = std::max(std::abs(minimum), std::abs(maksimum));
    // Ends 1000 and 1000.1 pass, since 0.1 ≥ 0.2 × 1e-3 × 1000 ≈ 0.2? No: 0.1 < 0.2, so they are
    // refused; ends 1000 and 1001 pass.
    return width >= NarrowestWidth && width >= NarrowestRelativeWidth * size && width <= WidestWidth;
}

// The range [minimum, maksimum] scaled by `factor` about `fixed`; false when the result is no
// range the axes can show.
bool ScaleRange(double& minimum, double& maksimum, double fixed, double factor)
{
    // Each end keeps its distance from fixed scaled by factor. With -10 … 10, fixed 5 and factor
    // 0.5, the range becomes -2.5 … 7.5.
    const double newMinimum = fixed + (minimum - fixed) * factor;
    const double newMaksimum = fixed + (maksimum - fixed) * factor;
    const double step = EndStep(newMaksimum - newMinimum);
    const double snappedMinimum = Snapped(newMinimum, step);
    const double snappedMaksimum = Snapped(newMaksimum, step);
    // !(step > 0) also rejects a NaN step. The width test applies to the snapped ends, which are
    // the ones kept.
    if (!std::isfinite(step) || !(step > 0) || !ZoomableWidth(snappedMinimum, snappedMaksimum))
        return false;
    minimum = snappedMinimum;
    maksimum = snappedMaksimum;
    return true;
}

}  // namespace

bool UsableView(const GraphState& view)
{
    return UsableAxis(view.Xmin, view.Xmaks, view.Xenh) && UsableAxis(view.Ymin, view.Ymaks, view.Yenh);
}

bool DrawableView(const GraphState& view)
{
    return UsableView(view) && ZoomableWidth(view.Xmin, view.Xmaks) && ZoomableWidth(view.Ymin, view.Ymaks);
}

GraphState ZoomedAbout(const GraphState& view, double x, double y, double xFactor, double yFactor)
{
    // !(factor > 0) rejects NaN as well as zero and negative factors.
    if (!UsableView(view) || !std::isfinite(x) || !std::isfinite(y) || !(xFactor > 0) || !(yFactor > 0))
        return view;
    GraphState zoomed = view;
    // An axis with factor 1 keeps its ends and unit untouched.
    if (xFactor != 1) {
        if (!ScaleRange(zoomed.Xmin, zoomed.Xmaks, x, xFactor))
            return view;
        VelgXenhet(zoomed);
    }
    if (yFactor != 1) {
        if (!ScaleRange(zoomed.Ymin, zoomed.Ymaks, y, yFactor))
            return view;
        VelgYenhet(zoomed);
    }
    // A failed check on the chosen units hands back the view unchanged.
    return UsableView(zoomed) ? zoomed : view;
}

GraphState ZoomedAboutCentre(const GraphState& view, double factor)
{
    return ZoomedAbout(view, (view.Xmin + view.Xmaks) / 2, (view.Ymin + view.Ymaks) / 2, factor, factor);
}

GraphState MovedBy(const GraphState& view, double dx, double dy)
{
    if (!UsableView(view) || !std::isfinite(dx) || !std::isfinite(dy))
        return view;
    GraphState moved = view;
    // The shift is snapped to the ends' step. With width 20 the step is 1e-4, so dx 0.123456
    // becomes 0.1235.
    dx = Snapped(dx, EndStep(view.Xmaks - view.Xmin));
    dy = Snapped(dy, EndStep(view.Ymaks - view.Ymin));
    moved.Xmin += dx;
    moved.Xmaks += dx;
    moved.Ymin += dy;
    moved.Ymaks += dy;
    // DrawableView is used rather than UsableView, since a shift far from zero can break the
    // relative-width test.
    return DrawableView(moved) ? moved : view;
}

GraphState EqualScaled(const GraphState& view, PixelSize pixels)
{
    if (!UsableView(view) || !(pixels.width >= 1) || !(pixels.height >= 1))
        return view;
    const double xPerPixel = (view.Xmaks - view.Xmin) / pixels.width;
    const double yPerPixel = (view.Ymaks - view.Ymin) / pixels.height;
    if (std::abs(xPerPixel / yPerPixel - 1) < EqualEnough)
        return view;
    // A y range scaled finer than x must be widened, and keeping x does exactly that.
    if (yPerPixel < xPerPixel)
        return EqualScaledKeepingX(view, pixels);
    GraphState equal = view;
    // For a range of 20 by 20 on 800 × 400 pixels, y per pixel is 0.05. The x range then becomes
    // 40 wide around its centre, -20 … 20.
    SetWidthAround(equal.Xmin, equal.Xmaks, yPerPixel * pixels.width);
    VelgXenhet(equal);
    return UsableView(equal) ? equal : view;
}

GraphState EqualScaledKeepingX(const GraphState& view, PixelSize pixels)
{
    if (!UsableView(view) || !(pixels.width >= 1) || !(pixels.height >= 1))
        return view;
    GraphState equal = view;
    // The y height is x per pixel times the pixel height, centred where y was.
    SetWidthAround(equal.Ymin, equal.Ymaks, (view.Xmaks - view.Xmin) / pixels.width * pixels.height);
    VelgYenhet(equal);
    return UsableView(equal) ? equal : view;
}

GraphState StartView(const GraphState& view)
{
    // A default-constructed GraphState holds the start ranges and units. Every other field of view
    // is kept.
    const GraphState start;
    GraphState result = view;
    result.Xmin = start.Xmin;
    result.Xmaks = start.Xmaks;
    result.Ymin = start.Ymin;
    result.Ymaks = start.Ymaks;
    result.Xenh = start.Xenh;
    result.Yenh = start.Yenh;
    return result;
}
