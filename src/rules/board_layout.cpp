/*
 * Converts between cells and world points, and works out a camera size and height that fit a board
 * between the bars. FitCamera sizes the view by tiles, and KeepInView then corrects a fit for a
 * given rectangle.
 */
#include "rules/board_layout.h"

#include <algorithm>
#include <cmath>

namespace rules {
namespace {

/// The camera size at which the screen is measured.
constexpr float kMeasuringSize = 5.0F;
/// The part of a bar, in canvas units, that the board may reach into.
constexpr float kPanelOverlap = 30.0F;
constexpr float kSideMarginPixels = 20.0F;
constexpr float kBoardLift = 0.425F;
constexpr float kReferenceAspect = 19.0F / 9.0F;
/// A tablet's. A window wider than this only shows more background.
constexpr float kWidestShape = 3.0F / 4.0F;

}  // namespace

float BoardLayout::horizontalOddSize() const {
    // The cast comes before the division to keep the half: 6 columns give 2.5 distances, 7 give 3.
    return static_cast<float>(horizontalSize - 1) / 2 * distance2items();
}

float BoardLayout::verticalOddSize() const {
    return static_cast<float>(verticalSize - 1) / 2 * distance2items();
}

Point BoardLayout::Centre(Cell cell) const {
    const Point first = minPoint();
    // Rows count downward while the world's y points up, hence the minus for y.
    return {first.x + static_cast<float>(cell.x) * distance2items(),
            first.y - static_cast<float>(cell.y) * distance2items()};
}

// The inverse of Centre. The result is not limited to the board, so a far point gives a cell
// outside it.
Cell BoardLayout::NearestCell(Point point) const {
    const Point first = minPoint();
    return {static_cast<int>(std::lround((point.x - first.x) / distance2items())),
            static_cast<int>(std::lround((first.y - point.y) / distance2items()))};
}

CameraFit FitCamera(int columns, int rows, const Viewport& viewport) {
    const float top = (viewport.topPanel - kPanelOverlap) * viewport.canvasScale;
    const float bottom = (viewport.bottomPanel - kPanelOverlap) * viewport.canvasScale;
    const float freeWidth = viewport.width - kSideMarginPixels;
    const float freeHeight = viewport.height - (top + bottom);
    if (columns <= 0 || rows <= 0 || viewport.height <= 0 || freeWidth <= 0 || freeHeight <= 0) return {};

    // At size 5 the screen is 10 units high, so 1920 pixels give 192 to a unit.
    const float pixelsPerUnit = viewport.height / (2 * kMeasuringSize);
    // The tighter direction decides. With 1060 free pixels for 8 columns, a cell is 132.5 pixels
    // or about 0.69 units, which leads to a camera size of about 18.5.
    const float cell =
        std::min(freeWidth / static_cast<float>(columns), freeHeight / static_cast<float>(rows)) / pixelsPerUnit;
    float lift = std::abs(bottom - top) / 2 / pixelsPerUnit + kBoardLift;
    // The factor is 1 for a 9:19 screen and stops growing at about 1.58, for 3:4.
    if (rows % 2 == 0) lift *= kReferenceAspect * std::min(viewport.width / viewport.height, kWidestShape);
    // Lowering the camera makes the board appear higher.
    return {.orthographicSize = std::max(kTileSize / cell * kMeasuringSize, kMinCameraSize), .y = -lift};
}

CameraFit KeepInView(CameraFit fit, Point halfSize, const Viewport& viewport) {
    const float top = viewport.topPanel * viewport.canvasScale;
    const float bottom = viewport.bottomPanel * viewport.canvasScale;
    const float freeHeight = viewport.height - top - bottom;
    if (viewport.width <= 0 || freeHeight <= 0) return fit;

    const float size = std::max({fit.orthographicSize, halfSize.x * viewport.height / viewport.width,
                                 halfSize.y * viewport.height / freeHeight});
    const float unitsPerPixel = 2 * size / viewport.height;
    // Below this the rectangle's top edge would slip under the top bar; above the next bound its
    // bottom edge would slip under the bottom bar.
    const float lowest = halfSize.y - size + top * unitsPerPixel;
    const float highest = size - halfSize.y - bottom * unitsPerPixel;
    // When the height decides the size the two bounds coincide, and rounding may cross them.
    // std::clamp would be undefined then; this order simply yields highest.
    return {.orthographicSize = size, .y = std::min(std::max(fit.y, lowest), highest)};
}

}  // namespace rules
