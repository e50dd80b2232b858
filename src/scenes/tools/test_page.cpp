/*
 * Lays out a scrolling page by a running height that grows with every row. Headings take whole
 * rows and buttons take halves, and both get their place through NextRow, which also stretches the
 * content. The order of calls is therefore the order on screen.
 */
#include "scenes/tools/test_page.h"

namespace scenes {
namespace {

using namespace kit;

constexpr float kWidth = 960;
constexpr float kGap = 14;
constexpr float kHalfWidth = (kWidth - kGap) / 2;
constexpr float kHeadingHeight = 64;
/// Lets the last row be scrolled out from under the log panel or a tall ad.
constexpr float kRoomBelow = 760;

}  // namespace

TestPage::TestPage(SceneObject& object) : view_(object.Add<ScrollView>()) {
    PrepareScrolling(view_, kRoomBelow);
}

void TestPage::AddHeading(const std::string& text) {
    TextStyle& style = InkLabel(Content(), "Heading", text, 38, NextRow(kHeadingHeight)).style;
    style.horizontal = HorizontalAlign::Left;
    style.vertical = VerticalAlign::Bottom;
}

Place TestPage::NextRow(float height) {
    hasFreeHalf_ = false;
    used_ += kGap + height;
    Content().SetSizeDelta({0, used_ + kRoomBelow});
    // Places the row's centre: a heading of 64 on an empty page makes `used_` 78 and y = -46.
    return At({0, height / 2 - used_}, {kWidth, height}, kTop);
}

Place TestPage::NextHalf() {
    const bool isLeft = !hasFreeHalf_;
    if (isLeft) std::ignore = NextRow();
    // Set after NextRow, which clears the flag; otherwise the right half would never be handed
    // out.
    hasFreeHalf_ = isLeft;
    const float offset = (kWidth - kHalfWidth) / 2;
    return At({isLeft ? -offset : offset, kRowHeight / 2 - used_}, {kHalfWidth, kRowHeight}, kTop);
}

Button& TestPage::AddButton(const std::string& text, Tone tone) {
    constexpr float kTextSize = 40;
    Button& button = TextButton(Content(), text, text, tone, NextHalf());
    button.Object().GetInChildren<Text>()->style.size = kTextSize;
    return button;
}

}  // namespace scenes
