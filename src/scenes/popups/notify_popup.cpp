/*
 * Builds the notice shown in play: a cheer, and a task with its progress and reward. Both lie on
 * the same card, so they are kept as separate objects that the popup can show in turn. The texts
 * are created empty except for the cheer, and the icon tables are filled here for the popup to
 * choose from.
 */
#include "game/popups/ui_popup_notify.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"

namespace scenes {
namespace {

using namespace kit;
using game::UIPopupNotify;

void AddTaskBlock(UIPopupNotify& popup, SceneObject& card) {
    SceneObject& area = Group(card, "Task");
    popup.notifyArea = area;
    // A group of its own lets the task fade without the cheer or the card.
    popup.cgNotifyArea = area.Add<CanvasGroup>();
    popup.taskDesc = InkLabel(area, "Description", "", 62, At({0, 68}, {740, 90}));
    popup.taskProgress = ProgressBar(area, "TaskBar", Tone::Main, At({-6, -56}, {520, 64}));

    // The table comes before the image below, which starts with its first entry.
    popup.taskIcons = {Sprite::Load("🧩"), Sprite::Load("🚩")};
    SceneObject& badge = Picture(area, "Badge", TileFace(Tone::Accent), At({-310, -56}, Vec2(124))).Object();
    popup.taskIcon = Picture(badge, "TaskIcon", popup.taskIcons[0], At({0, 5}, Vec2(82)));

    // Icons are stored under the reward type's number, so the enum must run from 0 to
    // `kRewardTypeCount` - 1 without gaps.
    for (int type = 0; type < game::kRewardTypeCount; ++type) {
        popup.rewIcons[type] = RewardIcon(static_cast<game::EnumRewType>(type));
    }
    popup.rewIcon = Picture(area, "RewardIcon", popup.rewIcons[0], At({305, -40}, Vec2(128)));
    popup.rewValue = Badge(area, "RewardAmount", "", Tone::Danger, At({305, -116}, {124, 58}));
}

}  // namespace

void BuildNotifyPopup(game::UIPopupController& popups) {
    auto& popup = AddPopup<UIPopupNotify>(popups, game::PopupKind::NotifyInGame, "NotifyPopup");
    popup.timeShowPopup = 0.45f;
    popup.timeHidePopup = 0.4f;
    SceneObject& content = Group(popup.Object(), "Content", At({}, {kPopupWidth, 1400}));
    popup.popupContent = content;

    // The order sets the depth: rays behind the card, the cat in front of its upper edge, and the
    // twinkles over both.
    AddRays(content, {0, 190}, 1100, Color::Hex(0xfff1b8));
    SceneObject& card = Card(content, "Card", "", At({0, -260}, {kPopupWidth, 380}));
    popup.catAnim = AddRig(content, "Cat", "cat", {0, 205}, 1.2f);
    AddTwinkles(content, {0, 260}, {860, 560});
    popup.beginText = Label(card, "Cheer", "Well done!", 124, Filling(60), ShadesOf(Tone::Danger).lip);
    popup.beginText->color = ShadesOf(Tone::Accent).top;
    AddTaskBlock(popup, card);
}

}  // namespace scenes
