/*
 * Keeps the bomb card and the hammer prop, each on one item at a time, and hands out the next when
 * the last is gone. The two counts hold how many are still to be placed, and the Set methods take
 * one off only when an item really gets it. Draws leave out reserved items and the holder of the
 * other special, so an item must be reserved before anything that may trigger a draw. Destroying a
 * bomb card or collecting a hammer prop also removes pairs outside a normal match.
 */
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/time/tween.h"
#include "game/board/controller_level.h"
#include "game/board/item.h"
#include "game/data/player_data.h"
#include "game/effects/effect_manager.h"
#include "game/flow/utilities.h"
#include "game/popups/ui_popup_controller.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

constexpr float kLosePopupDelay = 0.75f;
constexpr float kHammerDelay = 0.5f;
constexpr float kHammerTime = 1.75f;

int HammerCountOf(const LevelDataNew& levelData) {
    if (const int* count = EntryAt(levelData.props, LevelDataNew::kHammerCountEntry)) return *count;
    if (!levelData.props.empty()) Log::Error("Level record {} has props without a number of hammers", levelData.id);
    return 0;
}

}  // namespace

// A new level draws its holders at random, while a saved one puts them back on their cells. The
// saved counts still include the special to be placed: a saved bomb count of 2 places one and
// leaves 1, and a count of 0 places none.
void ControllerLevel::PlaceSpecials(const LevelDataNew& levelData, const CurrentLevelData* saved) {
    levelBombCardCount_ = std::max(levelData.boom, 0);
    levelHammerPropCount_ = std::max(HammerCountOf(levelData), 0);
    if (!saved) {
        ActivateBombCard();
        ActivateHammerProp();
        return;
    }
    // The level record caps the saved count: 5 saved against 3 in the record gives 3. The record's
    // count was raised to at least 0 above, because std::clamp needs an upper bound that isn't
    // below the lower one.
    levelBombCardCount_ = std::clamp(saved->bombCardCount, 0, levelBombCardCount_);
    levelHammerPropCount_ = std::clamp(saved->hammerPropCount, 0, levelHammerPropCount_);
    SetBombCard(ItemAt({saved->bombC, saved->bombR}), saved->bombTime);
    SetHammerProp(ItemAt({saved->hammerC, saved->hammerR}));
}

// Null entries in `taken` match no item, so callers can pass a special that isn't on the board.
// Returns null when nothing is free.
Item* ControllerLevel::DrawFreeItem(std::initializer_list<const Item*> taken) const {
    std::vector<Item*> candidates;
    for (const auto& item : itemList_) {
        if (!item->IsReserved() && std::ranges::count(taken, item.Get()) == 0) candidates.push_back(item.Get());
    }
    return candidates.empty() ? nullptr : RandomEntry(candidates);
}

Item* ControllerLevel::PartnerOf(const Item& item) const {
    for (const auto& other : itemList_) {
        if (other.Get() != &item && other->ID == item.ID && !other->IsReserved()) return other.Get();
    }
    return nullptr;
}

// A reserved item is passed over by DrawFreeItem and PartnerOf. It also stops being the picked
// item, and a hint that includes it is taken down. RemoveItem reserves again, so this has to bear
// being called twice for one item.
void ControllerLevel::Reserve(Item& item) {
    item.Reserve();
    if (&item == StartItem()) SetStartItem(nullptr);
    if (std::ranges::count(hintItems_, Ref<Item>(item)) > 0) DisableHint(true);
}

void ControllerLevel::ActivateBombCard() {
    SetBombCard(DrawFreeItem({ActivatedHammerPropItem()}));
}

void ControllerLevel::SetBombCard(Item* item, float fill) {
    // The old card comes off before the new one goes on, so an item that is drawn twice running
    // ends up enabled.
    if (activatedBombCardItem_) activatedBombCardItem_->DisabledBombCard();
    activatedBombCardItem_ = levelBombCardCount_ > 0 ? item : nullptr;
    if (activatedBombCardItem_) {
        --levelBombCardCount_;
        item->EnabledBombCard(fill);
    }
    ControllerUIGamePlay::Instance()->ActiveMagicButton(static_cast<bool>(activatedBombCardItem_));
}

bool ControllerLevel::DestroyBombCard() {
    Item* card = ActivatedBombCardItem();
    if (!card || card->IsReserved()) return false;
    Item* partner = PartnerOf(*card);
    // Reserved before the card goes, so that the draw for the next bomb card can't pick an item
    // that is about to be removed.
    if (partner) Reserve(*partner);
    card->Correct();
    if (partner) partner->Correct();
    AfterBonusRemoval();
    return true;
}

void ControllerLevel::DeactivateBombCard() {
    // With the count at 0, later calls of ActivateBombCard place nothing.
    levelBombCardCount_ = 0;
    SetBombCard(nullptr);
    Manager::Instance()->SetIsFinishGame(false);
    Manager::Instance()->SetIsGaming(true);
}

void ControllerLevel::ExplodeBombCard() {
    const Item* card = ActivatedBombCardItem();
    // Nothing happens unless the manager accepts the loss. The effect below needs the card's item,
    // so it is created before ActivateBombCard moves the card on.
    if (!card || !Manager::Instance()->Lose(Manager::LoseType::BombExploded)) return;
    EffectManager::Instance()->CreateBombEffect(*card);
    PlaySound(TypeAudio::Eff_Bomb);
    if (PlayerData::GetVibration() == 1) Device::Vibrate();
    DelayedCall(level_, kLosePopupDelay, [] { UIPopupController::Instance()->DoShowPopup(PopupKind::Lose); });
    ActivateBombCard();
}

void ControllerLevel::ActivateHammerProp() {
    SetHammerProp(DrawFreeItem({ActivatedBombCardItem()}));
}

void ControllerLevel::SetHammerProp(Item* item) {
    if (activatedHammerPropItem_) activatedHammerPropItem_->DisabledHammerProp();
    activatedHammerPropItem_ = levelHammerPropCount_ > 0 ? item : nullptr;
    if (!activatedHammerPropItem_) return;
    --levelHammerPropCount_;
    item->EnabledHammerProp();
}

// Draws a random free item outside the matched pair and looks for its partner. Without both, no
// hammer is sent. Both are reserved before the routine starts, because its delay leaves time for
// other draws.
void ControllerLevel::CollectHammerProp(const Item& hammerProp, const Item& pairItem) {
    Item* first = DrawFreeItem({&hammerProp, &pairItem});
    Item* second = first ? PartnerOf(*first) : nullptr;
    if (!second) return;
    Reserve(*first);
    Reserve(*second);
    Routines::Start(level_, SendHammers(hammerProp.Object().Position(), first, second));
}

Routine ControllerLevel::SendHammers(Vec2 from, Ref<Item> first, Ref<Item> second) {
    ++hammerEffects_;
    co_await Seconds(kHammerDelay);
    const RoutineHandle hammer = EffectManager::Instance()->CreateHammerEffect(from, *first);
    EffectManager::Instance()->CreateHammerEffect(from, *second);
    // This is the shortest wait. The loop after it holds on until the first hammer has finished,
    // and the second was started along with it.
    co_await Seconds(kHammerTime);
    while (hammer.IsRunning()) co_await NextFrame();
    // A win may have cleared the count meanwhile.
    hammerEffects_ = std::max(hammerEffects_ - 1, 0);
    AfterBonusRemoval();
}

}  // namespace game
