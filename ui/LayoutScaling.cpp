/*
 * Implements the scaling arithmetic as free functions that each start from design values.
 * ComputeScale yields the x, y and font factors, which ScaleBounds and the font functions apply to
 * design bounds and points. Intermediate values are kept in long double and rounded only once, at
 * the end.
 */
#include "LayoutScaling.h"

#include <cmath>

namespace layout {
namespace {

// Products and quotients are formed in extended precision from the stored double factors.
using Wide = long double;

int RoundHalfUp(Wide value) {
    // Example: 2.5 gives 3; for negatives trunc rounds toward zero, so -2.5 gives -2.
    return static_cast<int>(std::trunc(value + 0.5L));
}

int AtLeastOne(int value) {
    return value == 0 ? 1 : value;
}

}  // namespace

ScaleFactors ComputeScale(int clientWidth, int clientHeight, int designWidth, int designHeight,
                          double dpiX, double dpiY) {
    ScaleFactors scale;
    // Example: a 1504x1348 client against 752x674 at 96 dpi gives x = y = 2; at 120 dpi x falls to
    // 2 * 0.8 = 1.6.
    scale.x = static_cast<double>(Wide(clientWidth) / designWidth * (Wide(kDesignDpi) / dpiX));
    scale.y = static_cast<double>(Wide(clientHeight) / designHeight * (Wide(kDesignDpi) / dpiY));
    scale.font = scale.x <= scale.y ? scale.x : scale.y;
    return scale;
}

Bounds ScaleBounds(const Bounds& design, const ScaleFactors& scale) {
    // Example: left 25 at x 1.5 is 37.5, rounded to 38; a width that rounds to 0 becomes 1.
    return {AtLeastOne(RoundHalfUp(Wide(design.left) * scale.x)),
            AtLeastOne(RoundHalfUp(Wide(design.top) * scale.y)),
            AtLeastOne(RoundHalfUp(Wide(design.width) * scale.x)),
            AtLeastOne(RoundHalfUp(Wide(design.height) * scale.y))};
}

int ScaleWindowFont(int basePoints, double fontScale) {
    return RoundHalfUp(Wide(basePoints) * fontScale);
}

int ScaleControlFont(int designPoints, double fontScale) {
    // Example: 8 points at 0.9 is 7.2, truncated to 7; at 0.1 the 0 becomes 1.
    return AtLeastOne(static_cast<int>(std::trunc(Wide(designPoints) * fontScale)));
}

Bounds BoundsForResolution(const Bounds& design, double dpiX, double dpiY) {
    const double fx = kDesignDpi / dpiX;
    const double fy = kDesignDpi / dpiY;
    // Dividing by 96/dpi multiplies by dpi/96: at 120 dpi a left of 25 becomes 31.25, rounded to
    // 31.
    return {RoundHalfUp(design.left / Wide(fx)), RoundHalfUp(design.top / Wide(fy)),
            RoundHalfUp(design.width / Wide(fx)), RoundHalfUp(design.height / Wide(fy))};
}

int FontForResolution(int points, double dpi) {
    const double f = kDesignDpi / dpi;
    return RoundHalfUp(points / Wide(f));
}

int PointsToPixels(int points) {
    const int scaled = points * 96;
    // Integer rounding half away from zero: 10 points give (960 + 36) / 72 = 13, and -10 give -13.
    return scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
}

}  // namespace layout
