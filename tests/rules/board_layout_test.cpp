/*
 * Pins the board geometry to numbers: where a cell's centre lies, which cell a point belongs to,
 * and how large and how high the camera must be to fit a board between the panels.
 */
#include "rules/board_layout.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

TEST(BoardLayout, CellsAreCentredOnTheOriginWithRowZeroOnTop) {
    // Neighbouring centres are 3 units apart, gap included: column 0 of 4 lies 1.5 columns left of
    // the middle, at -4.5, and row 0 of 3 lies one row above it, at 3.
    const BoardLayout layout{.horizontalSize = 4, .verticalSize = 3, .gapSize = 0.44F};
    EXPECT_FLOAT_EQ(layout.Centre({0, 0}).x, -4.5F);
    EXPECT_FLOAT_EQ(layout.Centre({0, 0}).y, 3.0F);
    // Cells just outside the board must survive the round trip as well.
    for (const Cell cell : {Cell{-1, -1}, Cell{2, 1}, Cell{4, 3}}) {
        EXPECT_EQ(layout.NearestCell(layout.Centre(cell)), cell);
    }
}

TEST(BoardLayout, TheCameraFitsTheTighterSide) {
    const Viewport screen{.width = 1020, .height = 2000, .topPanel = 130, .bottomPanel = 180, .canvasScale = 2};
    EXPECT_FLOAT_EQ(FitCamera(8, 7, screen).orthographicSize, 20.48F);
    EXPECT_FLOAT_EQ(FitCamera(4, 15, screen).orthographicSize, 25.6F);
    // A tiny board and a viewport left at its defaults both end at size 14.
    EXPECT_FLOAT_EQ(FitCamera(2, 2, screen).orthographicSize, 14.0F);
    EXPECT_FLOAT_EQ(FitCamera(8, 7, screen).y, -0.675F);
    EXPECT_FLOAT_EQ(FitCamera(8, 6, screen).y, -0.72675F);
    EXPECT_FLOAT_EQ(FitCamera(8, 6, Viewport{}).orthographicSize, 14.0F);
}

TEST(BoardLayout, AWideWindowDoesNotPushTheBoardUp) {
    const auto heightAt = [](float width) {
        return FitCamera(5, 4,
                         {.width = width, .height = 1000, .topPanel = 230, .bottomPanel = 380, .canvasScale = 0.5F})
            .y;
    };
    EXPECT_FLOAT_EQ(heightAt(1800), heightAt(750));
}

}  // namespace
}  // namespace rules
