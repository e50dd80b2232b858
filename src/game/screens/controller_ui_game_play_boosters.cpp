/*
 * Runs the four booster buttons through one table, so that wiring, counts and badges share the
 * same loops. A press goes through BoosterClick, which checks the board, then performs the
 * booster, offers more when the count is zero, or serves the tutorial for free. Counts live in
 * PlayerData, and the board does the actual work. InitBoosters must set the tutorial lock and the
 * mode's sprites before it redraws a button, because SetUsable reads both. A pane of glass blocks
 * the pointer for a moment around a shuffle or magic.
 */
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/popups/ui_popup_watch_ads.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

using Bar = ControllerUIGamePlay;
using Booster = Bar::Booster;

constexpr float kGlassTime = 1;

/// A booster's widgets on the bar.
struct BoosterRow {
    Booster booster;
    // Pointers to members, so that a constant table can serve the live bar: this->*row.button
    // reaches the widget.
    Ref<Button> Bar::*button;
    Ref<SceneObject> Bar::*freeIcon;
    Ref<Text> Bar::*count;
};

/// By booster.
constexpr std::array<BoosterRow, kBoosterCount> kRows{{
    {Booster::Hint, &Bar::ButtonHint, &Bar::FreeHintIcon, &Bar::TextHint},
    {Booster::Shuffle, &Bar::ButtonShuffle, &Bar::FreeShuffleIcon, &Bar::TextShuffle},
    {Booster::Magic, &Bar::ButtonMagic, &Bar::FreeMagicIcon, &Bar::TextMagic},
    {Booster::ChangeImg, &Bar::ButtonChangeImages, &Bar::FreeChangeImgIcon, &Bar::TextChangeImg},
}};

int CountOf(Booster booster) {
    return PlayerData::Instance()->Amount(RewardTypeOf(booster));
}

/// A booster's own reason to let a press go by.
bool Waits(Booster booster, const ControllerLevel& board) {
    switch (booster) {
        case Booster::Hint:
            // The search casts its rays at the tiles where they stand, which in a shuffle is in the air: it would
            // mark tiles of two pictures, and such a hint stays until a pair is found.
            return !board.HintItems().empty() || board.OnShuffleItem();
        case Booster::Shuffle:
            return board.OnShuffleItem();
        // These two are not held back here; when they find nothing to do, Perform returns false
        // and no booster is spent.
        case Booster::Magic:
        case Booster::ChangeImg:
            break;
    }
    return false;
}

}  // namespace

void ControllerUIGamePlay::WireBoosters() {
    for (const BoosterRow& row : kRows) (this->*row.button)->onClick.Wire(*this, &Bar::BoosterClick, row.booster);
    // A changed amount rewrites only the numbers; swapping count and badge takes RefreshBottomUI.
    PlayerData::Instance()->onAmountChanged.Wire(*this, &Bar::ShowCounts);
    boosterBtnSprs_ = normalBoosterBtnSprs;
    RefreshBottomUI();
}

void ControllerUIGamePlay::InitBoosters(Manager::ChallengeMode cMode) {
    const TutorialData* tutorial = TutorialManager::Instance()->CurrentTutData();
    boostersDisabled_ = tutorial && tutorial->disableAllBooster;
    boosterBtnSprs_ = cMode == Manager::ChallengeMode::Crazy ? crazyBoosterBtnSprs : normalBoosterBtnSprs;
    for (const BoosterRow& row : kRows) SetUsable(*(this->*row.button), true);
    // After the loop, because magic is usable only while the board has an activated bomb card.
    ActiveMagicButton(ControllerLevel::Instance()->ActivatedBombCardItem() != nullptr);
    glass_.End();
    PanelGlass->SetActive(false);
}

void ControllerUIGamePlay::SetUsable(Button& button, bool usable) {
    button.SetInteractable(usable && !boostersDisabled_);
    // Read back from the button, so that a booster locked by the tutorial shows the disabled
    // picture even when usable is true.
    button.image->sprite = button.IsInteractable() ? boosterBtnSprs_.enabled : boosterBtnSprs_.disabled;
}

void ControllerUIGamePlay::ActiveMagicButton(bool active) {
    SetUsable(*ButtonMagic, active);
}

void ControllerUIGamePlay::ActiveHintButton(bool active) {
    ButtonHint->SetInteractable(active && !boostersDisabled_);
}

void ControllerUIGamePlay::ShowCounts() {
    for (const BoosterRow& row : kRows) (this->*row.count)->text = std::to_string(CountOf(row.booster));
}

void ControllerUIGamePlay::RefreshBottomUI() {
    ShowCounts();
    for (const BoosterRow& row : kRows) {
        SceneObject& badge = *(this->*row.freeIcon);
        const bool none = CountOf(row.booster) <= 0;
        // Tested before the badge is switched on, so an offer is tracked when it appears and not
        // again while it stays in view.
        if (none && !badge.IsActiveInHierarchy()) TrackAdOffer(AdOffer::Booster, AdOfferStep::Shown);
        badge.SetActive(none);
        (this->*row.count)->Object().Parent()->SetActive(!none);
    }
}

void ControllerUIGamePlay::BoosterClick(Booster booster) {
    ControllerLevel& board = *ControllerLevel::Instance();
    if (!board.AcceptsBoosters() || Waits(booster, board)) return;
    board.ResetIdleTime();

    const BoosterFacts& facts = FactsOf(booster);
    // A booster the tutorial asks for costs nothing and goes untracked, and the tutorial moves on
    // whatever Perform returns.
    if (TutorialManager& tutorial = *TutorialManager::Instance(); tutorial.AsksForBooster(booster)) {
        Perform(booster);
        tutorial.NextTutorialStep(0);
        return;
    }

    PlayerData& player = *PlayerData::Instance();
    const bool free = Manager::Instance()->IsAdmin;
    if (!free && CountOf(booster) <= 0) {
        Offer(booster);
    } else if (Perform(booster)) {
        // Paid only after Perform succeeded, so a hint that fails costs nothing. When the count
        // drops from 1 to 0, the refresh below swaps it for the badge.
        if (!free) player.AddAmount(RewardTypeOf(booster), -1);
        RefreshBottomUI();
    } else {
        return;
    }
    // Reached after an offer as well as after a use; a press with nothing to do has returned
    // above.
    TrackLevelEvent("game_scene_use_booster", player.CurrentLevelID());
    TrackEvent(facts.useEvent);
}

bool ControllerUIGamePlay::Perform(Booster booster) {
    bool done = true;
    switch (booster) {
        case Booster::Hint:
            done = HintProcess();
            TutorialManager::Instance()->isBoosterHint = done;
            break;
        case Booster::Shuffle:
            // Shuffle reports nothing back, so it always counts as done.
            OpenAutoShufflePanel();
            break;
        case Booster::Magic:
            done = MagicProcess();
            break;
        case Booster::ChangeImg:
            done = ControllerLevel::Instance()->ChangeImages();
            break;
    }
    if (done) PlaySound(TypeAudio::Eff_Button_Rew);
    return done;
}

void ControllerUIGamePlay::Offer(Booster booster) {
    auto* offer = UIPopupController::Instance()->GetPopup<UIPopupWatchAds>(PopupKind::WatchAdsInGame);
    if (!offer) return;
    PlaySound(TypeAudio::Eff_Button);
    Manager::Instance()->SetIsGaming(false);
    offer->currentBoostType = booster;
    offer->ShowPopup(true);
}

bool ControllerUIGamePlay::HintProcess() {
    return ControllerLevel::Instance()->CheckHint();
}

bool ControllerUIGamePlay::MagicProcess() {
    if (!ControllerLevel::Instance()->DestroyBombCard()) return false;
    ShowGlass();
    return true;
}

void ControllerUIGamePlay::OpenAutoShufflePanel() {
    ShowGlass();
    ControllerLevel::Instance()->Shuffle();
}

void ControllerUIGamePlay::ShowGlass() {
    // Ends the earlier timer, which would otherwise lift the glass too soon: uses at 0 and 0.6
    // seconds keep it until 1.6.
    glass_.End();
    PanelGlass->SetActive(true);
    DelayedCall(glass_, kGlassTime, [this] { PanelGlass->SetActive(false); });
}

void ControllerUIGamePlay::Suggest(Animator& animation) {
    // A suggestion in progress plays on instead of jumping back to its start.
    if (!animation.IsPlaying()) animation.Restart();
}

}  // namespace game
