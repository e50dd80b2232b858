/*
 * Builds the four full-screen popups that reveal a reward, using one template for the whole
 * layout. BuildRewardPopups calls BuildReveal with a popup type, its kind and a Look that holds
 * what differs. BuildReveal stacks the stage, the rig, the twinkles, the reward tiles and the
 * buttons in that order, and stores the parts that the popup drives in its fields. Amounts are
 * left blank here, and the popup types supply the click handlers.
 */
#include "game/popups/reward_popups.h"

#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"

namespace scenes {
namespace {

using namespace kit;
using game::PopupKind;

constexpr float kFadeTime = 0.4f;
constexpr Vec2 kChestPosition{0, -150};
constexpr Vec2 kRowSize{210, 250};
constexpr float kRowsY = 440;
/// High enough to stay clear of the banner ad on the shortest screen.
constexpr float kButtonsY = -580;
constexpr float kButtonHeight = 156;

// What tells one reveal from another. The pointers are not owned, so they must outlive the call
// that builds the popup, as string literals do.
struct Look {
    const char* name;
    const char* title;
    const char* rig;
    float rigScale;
};

/// `count` rows side by side.
std::vector<Vec2> Line(int count, float y) {
    // Four or more tiles move closer together: the pitch is 260 for up to three and 230 from four
    // on. Four then span 3 * 230 + 210 = 900.
    const float pitch = kRowSize.x + (count < 4 ? 50.f : 20.f);
    std::vector<Vec2> positions(count);
    // Centres the row on x 0. Three tiles land at -260, 0 and 260, four at -345, -115, 115 and
    // 345. The cast comes before the halving, so even counts keep their half pitch.
    for (int i = 0; i < count; ++i) positions[i] = {pitch * static_cast<float>(2 * i - count + 1) / 2, y};
    return positions;
}

// The icon is fixed for good because a tile serves a single reward type. The tile starts at the
// centre and is positioned later from the lists that AddRows fills.
game::UIRewItem& AddRow(SceneObject& rows, game::EnumRewType type) {
    SceneObject& tile = Picture(rows, "Reward", Slab(Tone::Card), At({}, kRowSize)).Object();
    Picture(tile, "Icon", RewardIcon(type), At({0, 42}, Vec2(132)));
    auto& row = tile.Add<game::UIRewItem>();
    row.rewAmount = InkLabel(tile, "Amount", "", 56, At({0, -62}, {kRowSize.x - 24, 70}));
    return row;
}

void AddRows(game::UIPopupReward& popup) {
    SceneObject& rows = Group(popup.Object(), "Rewards", At({}));
    popup.rectRewardGroup = rows;
    popup.rewardGroup = rows.Add<CanvasGroup>();
    popup.rewardGroupReceivePos = {0, 220};
    // The loop index doubles as the enum value and as the index into uIRewItems, so the reward
    // types must be numbered from 0 without gaps.
    for (int type = 0; type < game::kRewardTypeCount; ++type) {
        popup.uIRewItems[type] = AddRow(rows, static_cast<game::EnumRewType>(type));
    }

    // Just above the chest's own position, at (0, -110).
    popup.startPos = kChestPosition + Vec2(0, 40);
    popup.item1Pos = Line(1, kRowsY);
    popup.item2Pos = Line(2, kRowsY);
    popup.item3Pos = Line(3, kRowsY);
    popup.item4Pos = Line(4, kRowsY);
    // Five do not fit side by side, so two flank the chest's lid.
    popup.item5Pos = Line(3, kRowsY);
    // The first three entries are the upper row and the last two the flanking places, so the order
    // decides which reward goes where.
    popup.item5Pos.insert(popup.item5Pos.end(), {{-360, 160}, {360, 160}});
}

// Popup must offer the fields and the claim handler used below. Rows are added after the chest so
// that they lie over it, and the buttons come last.
template <class Popup>
void BuildReveal(game::UIPopupController& popups, PopupKind kind, const Look& look) {
    auto& popup = AddPopup<Popup>(popups, kind, look.name);
    SceneObject& root = popup.Object();
    popup.popupContent = root;
    popup.timeShowPopup = kFadeTime;
    popup.timeHidePopup = kFadeTime;

    AddStage(root, look.title, Tone::Crazy, kChestPosition);
    popup.chestAnim = AddRig(root, "Chest", look.rig, kChestPosition, look.rigScale);
    AddTwinkles(root, {0, 100}, {860, 900});
    AddRows(popup);

    Place claimPlace = At({0, kButtonsY}, {520, kButtonHeight});
    // The branch is dropped for popups without a double reward, which therefore need neither
    // receiveX2Btn nor its handler. With both buttons, Claim spans -440 to -90 and Claim x2 spans
    // -60 to 440, a centred pair with a gap of 30. A lone Claim sits in the middle, 520 wide.
    if constexpr (std::derived_from<Popup, game::UIPopupDoubleReward>) {
        claimPlace = At({-265, kButtonsY}, {350, kButtonHeight});
        popup.receiveX2Btn = IconTextButton(root, "ClaimDouble", Symbol(Glyph::Video), "Claim x2", Tone::Accent,
                                            At({190, kButtonsY}, {500, kButtonHeight}));
        popup.receiveX2Btn->onClick.Wire(popup, &Popup::OnReceiveX2RewardBtnClick);
    }
    popup.receiveBtn = TextButton(root, "Claim", "Claim", Tone::Main, claimPlace);
    popup.receiveBtn->onClick.Wire(popup, &Popup::OnReceiveRewardBtnClick);
}

}  // namespace

void BuildRewardPopups(game::UIPopupController& popups) {
    BuildReveal<game::UIPopupReceiveRew>(popups, PopupKind::ReceiveRew,
                                         {"TaskRewardPopup", "Task complete!", "chest", 1.25f});
    BuildReveal<game::UIPopupReceiveChestRew>(popups, PopupKind::ReceiveChestRew,
                                              {"ChestRewardPopup", "Treasure!", "chest", 1.25f});
    BuildReveal<game::UIPopupReceiveDailyGiftRew>(popups, PopupKind::ReceiveDailyGiftRew,
                                                  {"GiftRewardPopup", "Your gift!", "gift_box", 1.35f});
    BuildReveal<game::UIPopupReceiveLuckyWheelRew>(popups, PopupKind::ReceiveLuckyWheelRew,
                                                   {"WheelRewardPopup", "You won!", "chest", 1.25f});
}

}  // namespace scenes
