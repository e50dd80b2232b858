/*
 * Runs the hints, the check for remaining moves, the shuffle and the exchange of pictures on the
 * running board. Delayed work runs as routines tied to `level_`, and hints and move checks wait
 * for `IsSettled` before they act. A shuffle holds `onShuffleItem_` from the request until its
 * tiles have landed, which keeps those waiting routines back. Pictures can be exchanged without
 * touching the grid, because tiles keep their `ID`.
 */
#include "engine/time/tween.h"
#include "game/board/controller_level.h"
#include "game/board/item.h"
#include "game/data/player_data.h"
#include "game/flow/utilities.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kMoveCheckDelay = 2;
constexpr float kAutoHintDelay = 2;
constexpr float kShuffleTime = 1;
constexpr float kShuffleJumpHeight = 0.1f;
/// Tiles that cross in a shuffle pass over one another, and over those that stay.
constexpr float kShuffleDepthStep = 0.1f;
// Moving tiles stay well below this: the last of 400 slots has a depth of 39.9.
constexpr float kStayingDepth = 99;

void CountBoosterUse() {
    if (!Manager::Instance()->IsNormalMode()) return;
    PlayerData& player = *PlayerData::Instance();
    player.SetUseBoosterCount(player.UseBoosterCount() + 1);
}

}  // namespace

// Stops at the first tile whose check succeeds, so the order of `itemList_` decides which one is
// found.
bool ControllerLevel::FindHint(bool isSearch, rules::Reach reach) const {
    return std::ranges::any_of(itemList_, [=](const Ref<Item>& item) { return item->CheckHint(isSearch, reach); });
}

bool ControllerLevel::HasMove() const {
    return FindHint(false, rules::Reach::Complete);
}

bool ControllerLevel::CheckHint() {
    // The short search finds the pairs that are easy to see, but not all of them.
    return !hintItems_.empty() || FindHint(true, rules::Reach::Short) || FindHint(true, rules::Reach::Complete);
}

void ControllerLevel::MarkHint(Item& item) {
    item.SetHint(true);
    hintItems_.emplace_back(item);
}

void ControllerLevel::DisableHint(bool forceDisable) {
    TutorialManager& tutorial = *TutorialManager::Instance();
    if (tutorial.isBoosterHint && !forceDisable) return;
    tutorial.isBoosterHint = false;
    // The list is emptied before the marks are removed, so it is already clear while `SetHint`
    // runs.
    for (const auto& item : std::exchange(hintItems_, {})) item->SetHint(false);
}

void ControllerLevel::AutoHint() {
    const TutorialData* tutorial = TutorialManager::Instance()->CurrentTutData();
    if (!tutorial || !tutorial->autoHint || autoHintProcessCount_ >= tutorial->autoHintCount) return;
    // Counted at the request, not when the hint appears, so calls in quick succession cannot
    // exceed the limit.
    ++autoHintProcessCount_;
    Routines::Start(level_, GiveAutoHint());
}

Routine ControllerLevel::GiveAutoHint() {
    co_await Seconds(kAutoHintDelay);
    while (!IsSettled()) co_await NextFrame();
    ControllerUIGamePlay::Instance()->HintProcess();
}

bool ControllerLevel::IsSettled() const {
    return endTurn_ && !onShuffleItem_ && !OnActiveHammerEffect() && Manager::Instance()->IsInPlay();
}

void ControllerLevel::CheckAvailableItems() {
    Routines::Start(level_, CheckAvailableItemCo(kMoveCheckDelay));
}

Routine ControllerLevel::CheckAvailableItemCo(float t) {
    co_await Seconds(t);
    while (!IsSettled()) co_await NextFrame();
    // A cleared board has no move either, but needs no shuffle.
    if (!itemList_.empty() && !HasMove()) ControllerUIGamePlay::Instance()->OpenAutoShufflePanel();
}

void ControllerLevel::Shuffle() {
    // A second request during a shuffle ends here and is not counted as another use.
    if (std::exchange(onShuffleItem_, true)) return;
    CountBoosterUse();
    DisableHint(true);
    Routines::Start(level_, PlayShuffle());
}

Routine ControllerLevel::PlayShuffle() {
    // `IsSettled` cannot serve for this wait: it requires `onShuffleItem_` to be false, and
    // `Shuffle` has already set it.
    co_await EndOfFrame();
    while (!endTurn_ || OnActiveHammerEffect()) co_await NextFrame();

    const std::vector<ShuffleItem> slots = PlanShuffle();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Item& item = *itemList_[i];
        // Must be worked out before `Occupy`, which gives the tile its new cell.
        const bool stays = slots[i].Cell() == item.Cell();
        item.Object().SetDepth(stays ? kStayingDepth : slots[i].depth);
        // The slots are the tiles' own cells in another order, so each of those cells is
        // overwritten once and none has to be vacated.
        Occupy(item, slots[i].Cell());
        if (stays) continue;
        TweenJump(level_, item.Object(), slots[i].pos, kShuffleJumpHeight, 1, kShuffleTime).SetEase(Ease::InOutSine);
    }
    CheckAvailableItems();
    // Sets the exact final positions and releases the board. If the level closes earlier,
    // `CloseLevel` resets the flag instead.
    DelayedCall(level_, kShuffleTime, [this] {
        for (const auto& item : itemList_) {
            item->Object().SetPosition(CentreOf(item->Cell()));
            item->Object().SetDepth(0);
        }
        onShuffleItem_ = false;
    });
}

std::vector<ShuffleItem> ControllerLevel::PlanShuffle() const {
    std::vector<ShuffleItem> slots;
    slots.reserve(itemList_.size());
    for (const auto& item : itemList_) {
        // The depth is the slot's index times the step, so no two slots share one, and it travels
        // with the slot when the list is mixed.
        slots.push_back(
            {item->r, item->c, CentreOf(item->Cell()), static_cast<float>(slots.size()) * kShuffleDepthStep});
    }

    // Chance would often leave the last two pairs as they are, so two unlike tiles trade places instead.
    if (slots.size() == 4) {
        // With pictures 5, 5, 8, 8 the first tile trades with the third; with 5, 8, 5, 8 it trades
        // with the second.
        std::swap(slots[0], slots[itemList_[0]->ID == itemList_[1]->ID ? 2 : 1]);
        rules::Grid traded = map_;
        for (std::size_t i = 0; i < slots.size(); ++i) traded.Set(slots[i].Cell(), itemList_[i]->ID);
        // Among bricks that trade may not help, and the next would only undo it.
        if (HasMove() || rules::FindAnyPair(traded)) return slots;
    }
    MyUtility::ShuffleList(slots);
    return slots;
}

bool ControllerLevel::ChangeImages() {
    Manager& manager = *Manager::Instance();
    const AtlasData* similar = manager.GetSimilarAtlasData();
    if (!similar || !factoryImage_) return false;

    FactoryImage& pictures = ControllerFactory::Instance()->CreateFactory();
    pictures.LoadSimilarSpritesToList(*similar, manager.GetCurrentAtlasData());
    // Tiles keep their `ID` as an index into the new list. With 10 old pictures and 9 new ones,
    // `ID` 9 would lie past the end.
    if (pictures.SpriteList.size() < factoryImage_->SpriteList.size()) {
        pictures.Object().Destroy();
        return false;
    }
    // Counted only now, so a refused exchange does not add to the booster count.
    CountBoosterUse();
    for (const auto& item : itemList_) item->SetSprite(pictures.SpriteList[item->ID]);
    factoryImage_->Object().Destroy();
    factoryImage_ = pictures;
    return true;
}

}  // namespace game
