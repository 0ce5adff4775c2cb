#pragma once

// The arithmetic of the proportional layout: every bound and font size of a rescale is computed
// here from the design values, so that repeated resizing accumulates no error.

namespace layout {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct ScaleFactors {
    double x = 1;
    double y = 1;
    double font = 1;  // the smaller of x and y
};

// The screen resolution the layout was designed at, in pixels per inch.
inline constexpr double kDesignDpi = 96;

// Factors for a client area of `clientWidth` x `clientHeight` against the design client size, at
// the given run resolution.
ScaleFactors ComputeScale(int clientWidth, int clientHeight, int designWidth, int designHeight,
                          double dpiX = kDesignDpi, double dpiY = kDesignDpi);

// Each value rounded to the nearest pixel (halves up); a 0 becomes 1.
Bounds ScaleBounds(const Bounds& design, const ScaleFactors& scale);

// The window font: rounded to the nearest point (halves up); may come out 0.
int ScaleWindowFont(int basePoints, double fontScale);

// A control's own font: the fraction dropped, at least 1 point.
int ScaleControlFont(int designPoints, double fontScale);

// The one-time adaptation of the design values to the run resolution.
Bounds BoundsForResolution(const Bounds& design, double dpiX, double dpiY);
int FontForResolution(int points, double dpi);

// Character height in pixels of a font of `points` at 96 pixels per inch, rounded half away
// from zero as the design tools do (8 points are 11 pixels, 12 points 16).
int PointsToPixels(int points);

}  // namespace layout
