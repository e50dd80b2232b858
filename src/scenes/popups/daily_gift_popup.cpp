/*
 * Builds the daily gift popup, which fills the popup canvas instead of sliding in on a card. The
 * day's gift and a cat stand on a stage above a scrolling row with one box for each day. Every box
 * keeps its own marks, label and gift on its item component, and the popup holds the boxes, the
 * scroller and the large gift, so that a change of day needs no rebuilding.
 */
#include "engine/ui/scroll_view.h"
#include "game/popups/ui_popup_daily_gift.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"

namespace scenes {
namespace {

using namespace kit;
using game::UIDailyGiftItem;
using game::UIPopupDailyGift;

constexpr int kDays = game::DailyGiftManager::REWARD_COUNT;
constexpr Vec2 kBoxSize{230, 290};
// Leaves 262 - 230 = 32 units between boxes.
constexpr float kBoxPitch = 262;

UIDailyGiftItem& AddDayBox(SceneObject& strip, int day) {
    const std::string number = std::to_string(day);
    // Days count from 1, and the half puts each box in the middle of its own stretch of the strip:
    // day 1 is centred at 131 and day 2 at 393 from the left end.
    const Place place = At({kBoxPitch * (static_cast<float>(day) - 0.5f), 0}, kBoxSize, kLeft);
    SceneObject& object = Group(strip, "Day" + number, place);
    auto& box = object.Add<UIDailyGiftItem>();
    box.id = day;
    box.giftBtn = object.Add<Button>();
    box.giftBtn->onClick.Wire(box, &UIDailyGiftItem::OnCLick);

    // The negative inset makes the plate reach 14 units beyond the box. The tile added next covers
    // the rest of it, so only a rim shows.
    box.currentMark = Picture(object, "Today", Plate(Tone::Accent, 56), Filling(-14)).Object();
    Picture(object, "Tile", Slab(Tone::Card), Filling());
    // An open gift shines beyond its tile.
    SceneObject& window = Group(object, "Window", Filling(8));
    window.Add<Mask>();
    box.giftBoxAnim = AddRig(window, "Gift", "gift_box", {0, -30}, 0.42f);
    // The skin is named after the day, so the rig needs a skin for each number from 1 to `kDays`.
    box.giftBoxAnim->SetSkin(number);
    box.dayTxt = InkLabel(object, "Label", "Day " + number, 46, At({0, 102}, {200, 60}));

    SceneObject& tick =
        Picture(object, "Claimed", Pill(Tone::Main, 40), At({-34, 44}, Vec2(80), kBottomRight)).Object();
    Picture(tick, "Check", Symbol(Glyph::Check), Filling(16));
    box.openedMark = tick;
    return box;
}

void AddWeek(UIPopupDailyGift& popup) {
    // Anchored to the left and right edges with no extra width, the band spans any screen. Its
    // height is 290 + 70 = 360, which leaves 35 units above and below a box.
    const Place across{{0, -290}, {0, kBoxSize.y + 70}, kLeft, kRight};
    auto& week = Picture(popup.Object(), "Week", Sprite(), across, kShade.WithAlpha(0.35f)).Object();
    week.Get<Image>()->fit = Image::Fit::Stretch;
    auto& scroll = Group(week, "Days").Add<SnapScrollView>();
    scroll.horizontal = true;
    scroll.movement = ScrollView::Movement::Unrestricted;
    PrepareScrolling(scroll, kBoxPitch * kDays);
    popup.scrollSnap = scroll;
    for (int day = 1; day <= kDays; ++day) popup.uIDailyGiftItems[day - 1] = AddDayBox(*scroll.content, day);
}

}  // namespace

void BuildDailyGiftPopup(game::UIPopupController& popups) {
    auto& popup = AddPopup<UIPopupDailyGift>(popups, game::PopupKind::DailyGift, "DailyGiftPopup");
    SceneObject& root = popup.Object();
    // There is no card, so the root itself serves as the content.
    popup.popupContent = root;

    constexpr Vec2 kGiftPosition{150, 275};
    AddStage(root, "Daily gift", Tone::Second, kGiftPosition);
    popup.catAnim = AddRig(root, "Cat", "cat", {-270, 245}, 0.9f);
    popup.currentGiftAnim = AddRig(root, "TodaysGift", "gift_box", kGiftPosition, 1.3f);
    AddTwinkles(root, {0, 330}, {900, 600});
    popup.currentDayTxt = Label(root, "CurrentDay", "", 84, At({0, -45}, {600, 110}));
    AddWeek(popup);
    TextButton(root, "Open", "Open", Tone::Main, At({0, -590}, {520, 156}))
        .onClick.Wire(popup, &UIPopupDailyGift::OnCLick);
}

}  // namespace scenes
