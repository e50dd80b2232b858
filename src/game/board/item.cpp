/*
 * Runs a tile's life on the board, from its reset out of the pool to its return there. Taps arrive
 * in Pick, which keeps the first chosen tile in the board controller and, on a second one with an
 * equal ID, asks the path search whether the two can be joined. Removal goes through Remove, which
 * needs the controller's consent before the tile shrinks and goes back to the pool. The bomb card
 * runs beside this as a routine that fills an image and tells the controller when it is full.
 */
#include "game/board/item.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/physics.h"
#include "engine/render/world_renderers.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "game/board/moving.h"
#include "game/board/ray_probe.h"
#include "game/data/game_define.h"
#include "game/effects/leave_effects.h"
#include "game/flow/manager.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kLeastAppearTime = 0.1f;
constexpr float kMostAppearTime = 0.5f;
constexpr float kMostAppearDelay = 0.1f;
constexpr float kShrinkTime = 0.5f;
// Must stay below kShrinkTime, since the tile is back in the pool once the shrink ends.
constexpr float kSparkleDelay = 0.25f;
constexpr float kSparkleTime = 0.5f;
constexpr float kLeastHintLift = 0.1f;
constexpr float kMostHintLift = 0.5f;
constexpr int kBombSecondsPerStep = 90;

}  // namespace

// The scale is read once, before any tween can change it; Appear and Reset both return to it.
void Item::OnCreate() {
    boxCollider2D_ = Object().Get<BoxCollider>();
    startScale_ = ItemImage->Object().Scale();
}

// Undoes what Disappear leaves behind, a picture shrunk to nothing and a disabled collider. ID,
// slotIndex and the sprite are not touched here.
void Item::Reset() {
    reserved_ = false;
    DisabledBombCard();
    DisabledHammerProp();
    boxCollider2D_->SetSize(Vec2(GameDefine::SPRITE_SIZE));
    boxCollider2D_->SetEnabled(true);
    SetPicked(false);
    SetHint(false);
    ItemImage->Object().SetScale(startScale_);
    InitSlotGray(true);
}

// Random times keep the tiles from popping up in unison; the slowest is at full size after 0.1 +
// 0.5 = 0.6 seconds.
void Item::Appear() {
    SceneObject& picture = ItemImage->Object();
    picture.SetScale(0);
    TweenScale(this, picture, startScale_, Random::Range(kLeastAppearTime, kMostAppearTime))
        .SetDelay(Random::Range(0.f, kMostAppearDelay))
        .SetEase(Ease::OutBack);
}

void Item::SetSprite(const SpriteData& spriteData) {
    spriteData_ = spriteData;
    ItemImage->sprite = spriteData.sprite;
}

void Item::Pick() {
    ControllerLevel& board = *ControllerLevel::Instance();
    // A refused tap must change nothing, so this stands before the hint and the idle time are
    // reset.
    if (reserved_ || !board.AcceptsInput() || !TutorialManager::Instance()->ItemCanPick(slotIndex)) return;
    board.DisableHint();
    board.ResetIdleTime();
    Manager::Instance()->SetPauseAtStart(false);

    Item* first = board.StartItem();
    // Comes before the ID test, which a tile would pass against itself. A second tap on the chosen
    // tile thus lets go of it.
    if (first == this) {
        board.SetStartItem(nullptr);
        return;
    }
    PlaySound(TypeAudio::Eff_Select);
    if (first && first->ID == ID) {
        board.SetStartItem(nullptr);
        // The end tile is set only while CheckCollide runs. Whether or not a path is found,
        // neither tile stays selected.
        board.SetEndItem(this);
        CheckCollide(*first);
        board.SetEndItem(nullptr);
    } else {
        // With no tile chosen, or one of another ID, this tile becomes the first of the next pair.
        board.SetStartItem(this);
    }
}

void Item::SetPicked(bool picked) {
    PickedImage->SetActive(picked);
}

void Item::CheckCollide(Item& first) {
    ControllerLevel& board = *ControllerLevel::Instance();
    if (const auto path = rules::FindPath(RayProbe(board.Layout()), Cell(), first.Cell())) {
        board.MatchPair(first, *this, *path);
    } else {
        board.WrongSFX();
    }
    TutorialManager::Instance()->OnPairTried();
}

// Answers whether a partner exists and leaves the board unmarked unless `isSearch` is set. The
// path starts at this tile, so its far end is the partner's cell.
bool Item::CheckHint(bool isSearch, rules::Reach reach) {
    if (reserved_) return false;
    ControllerLevel& board = *ControllerLevel::Instance();
    const auto path = rules::FindPartner(RayProbe(board.Layout()), Cell(), ID, reach);
    if (path && isSearch) {
        board.MarkHint(*this);
        board.MarkHint(*board.ItemAt(path->To()));
    }
    return path.has_value();
}

void Item::SetHint(bool active) {
    // The animation's first frame is the pose at rest.
    AnimatorHint_2->Restart();
    AnimatorHint_2->SetEnabled(active);
    HintImage->SetActive(active);
    subRoot->SetLocalPosition({});
    Object().SetDepth(active ? -Random::Range(kLeastHintLift, kMostHintLift) : 0);
}

void Item::InitSlotGray(bool active) {
    ItemImage->color = BgImage->color = tutColors[active ? 0 : 1];
}

void Item::Correct(bool force) {
    SetPicked(false);
    if (force) Remove(false);
}

void Item::Correct() {
    Remove(false);
}

void Item::CorrectHammer() {
    Remove(true);
}

// The board must agree first; a tile it no longer lets go gets neither sound nor animation.
void Item::Remove(bool isHammer) {
    ControllerLevel& board = *ControllerLevel::Instance();
    if (!board.CanRemoveItem(*this)) return;
    board.RemoveItem(*this, isHammer);
    Disappear();
}

void Item::Disappear() {
    ControllerLevel& board = *ControllerLevel::Instance();
    board.CorrectSFX();
    SetPicked(false);
    // Off at once, so that rays and taps pass through the picture while it still shrinks.
    boxCollider2D_->SetEnabled(false);
    DelayedCall(this, kSparkleDelay, [this] {
        SceneObject& sparkle = Pool::Spawn(StarEffect, Object().Position());
        // Tied to the sparkle and not to the tile: it fires at 0.25 + 0.5 = 0.75 seconds, when the
        // tile has already left at 0.5.
        DelayedCall(sparkle, kSparkleTime, [&sparkle] { Pool::Despawn(sparkle); });
    });
    // A growing tween from Appear may still be running and would work against the shrink.
    KillTweens(ItemImage->Object());
    // One picture of a pair runs or flies away, not both.
    const bool isEndItem = board.EndItem() == this;
    // The end tile is looked up before the tween starts, because Pick clears it long before the
    // shrink completes.
    TweenScale(this, ItemImage->Object(), 0.f, kShrinkTime).SetEase(Ease::InBack).OnComplete([this, isEndItem] {
        if (isEndItem) SpawnLeaveEffect();
        Pool::Despawn(Object());
    });
}

void Item::SpawnLeaveEffect() {
    if (RunItem::Runs(spriteData_)) {
        Pool::Spawn(runItem, Object().Position()).Get<RunItem>()->StartEffect(spriteData_);
    } else if (ButterflyItem::Flies(spriteData_)) {
        Pool::Spawn(flyItem, Object().Position()).Get<ButterflyItem>()->StartEffect(spriteData_);
    }
}

void Item::EnabledBombCard(float fill) {
    isBombCountEnabled_ = true;
    // Set before the routine starts, as CountBomb takes its starting point from the image: a fill
    // of 0.4 goes on from 40 percent.
    ImageBombCounter->fillAmount = Clamp01(fill);
    ImageBombCounter->Object().Parent()->SetActive(true);
    bombCount_.Stop();
    // Not the object's own routine: a board is built while its screen is still hidden.
    bombCount_ = Routines::Start(this, CountBomb());
}

void Item::DisabledBombCard() {
    isBombCountEnabled_ = false;
    bombCount_.Stop();
    ImageBombCounter->fillAmount = 0;
    ImageBombCounter->Object().Parent()->SetActive(false);
}

// Shows the picture last given to SetSprite, so that call has to come first.
void Item::ChangeSpriteForBombCard() {
    ImageBombCounter->sprite = spriteData_.sprite;
}

// Fills the counter in 90 seconds for each whole multiple of the lowest difficulty, and at least
// one: three multiples take 270 seconds.
Routine Item::CountBomb() {
    const Manager& manager = *Manager::Instance();
    const int steps = std::max(manager.GetDifficulty() / LevelDataNew::kLowestDifficulty, 1);
    const double fillTime = static_cast<double>(steps) * kBombSecondsPerStep;
    // Counted apart from the image in double precision, since a frame adds very little: at 60
    // frames a second and one step, 1/5400.
    double fill = ImageBombCounter->fillAmount;
    while (true) {
        co_await NextFrame();
        // Outside play, or while paused at the start, the frame's time is not counted and the fill
        // stands still.
        if (!manager.IsInPlay() || manager.PauseAtStart()) continue;
        fill += Time::DeltaTime() / fillTime;
        ImageBombCounter->fillAmount = Clamp01(static_cast<float>(fill));
        if (fill >= 1) break;
    }
    ControllerLevel::Instance()->ExplodeBombCard();
}

void Item::MoveNewPosition(Vec2 target) {
    Object().Get<Moving>()->Init(target);
}

}  // namespace game
