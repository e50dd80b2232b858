/// Where a board's cells lie in the world, and how the camera is fitted to them.
#pragma once

#include "rules/grid.h"

namespace rules {

/// A tile's side in world units.
inline constexpr float kTileSize = 2.56F;
/// Keeps the tiles of a small board from filling the screen.
inline constexpr float kMinCameraSize = 14.0F;

/// World units, y upward.
struct Point {
    float x = 0;
    float y = 0;
};

/// A board centred on the world's origin.
struct BoardLayout {
    /// Columns and rows.
    int horizontalSize = 0;
    int verticalSize = 0;
    /// Extra space between neighbouring cells.
    float gapSize = 0;

    /// Between the centres of neighbouring cells.
    [[nodiscard]] float distance2items() const { return kTileSize + gapSize; }
    /// From the board's centre to the centres of its outermost column, and of its outermost row.
    [[nodiscard]] float horizontalOddSize() const;
    [[nodiscard]] float verticalOddSize() const;
    /// The centres of the top left and the bottom right cell.
    [[nodiscard]] Point minPoint() const { return {-horizontalOddSize(), verticalOddSize()}; }
    [[nodiscard]] Point maxPoint() const { return {horizontalOddSize(), -verticalOddSize()}; }
    /// Holds for the ring too.
    [[nodiscard]] Point Centre(Cell cell) const;
    [[nodiscard]] Cell NearestCell(Point point) const;
};

/// The screen in pixels, and the bars that the board must stay between.
struct Viewport {
    float width = 0;
    float height = 0;
    /// The bars' heights in canvas units.
    float topPanel = 0;
    float bottomPanel = 0;
    /// Pixels to a canvas unit.
    float canvasScale = 1;

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

struct CameraFit {
    /// Half the visible height in world units.
    float orthographicSize = kMinCameraSize;
    /// The camera's height; its x is 0.
    float y = 0;
};

/// The closest view that shows `columns` by `rows` tiles between the bars.
[[nodiscard]] CameraFit FitCamera(int columns, int rows, const Viewport& viewport);

/// `fit`, widened and moved no more than it takes to show all of a rectangle around the origin between the bars.
[[nodiscard]] CameraFit KeepInView(CameraFit fit, Point halfSize, const Viewport& viewport);

}  // namespace rules
