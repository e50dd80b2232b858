#pragma once

/// What stands on the board's cells: tiles and bricks.

#include <array>

#include "engine/core/enum_names.h"
#include "engine/input/pointer.h"
#include "game/board/factory_image.h"
#include "rules/path_search.h"

namespace game {

class ItemBase : public Component {
public:
    NAMED_MEMBER_ENUM(ItemType, Normal, Brick);

    [[nodiscard]] rules::Cell Cell() const { return {c, r}; }

    ItemType type = ItemType::Normal;
    /// Row and column.
    int r = 0;
    int c = 0;
};

/// Blocks paths and shifts, and never moves.
class Brick final : public ItemBase {
public:
    Brick() { type = ItemType::Brick; }
};

/// A cell that a shuffle sends a tile to, and where in the world it lies.
struct ShuffleItem {
    int r = 0;
    int c = 0;
    Vec2 pos;
    /// Of the tile that stood there, so that the tiles crossing in a shuffle pass over one another in a fixed order.
    float depth = 0;

    [[nodiscard]] rules::Cell Cell() const { return {c, r}; }
};

/// A tile. It comes from the pool and goes back when it has left the board.
class Item final : public ItemBase, public PointerHandler {
public:
    /// Readies a pooled tile.
    void Reset();
    void Appear();
    void SetSprite(const SpriteData& spriteData);
    [[nodiscard]] const SpriteData& Picture() const { return spriteData_; }
    [[nodiscard]] SceneObject& ThisT() const { return Object(); }

    /// What a tap does.
    void Pick();
    void SetPicked(bool picked);
    /// Looks for a tile that this one can be joined with, and with `isSearch` marks the two.
    bool CheckHint(bool isSearch, rules::Reach reach = rules::Reach::Short);
    void SetHint(bool active);
    /// Normal colours, or the tutorial's dimmed ones.
    void InitSlotGray(bool active);

    /// With `force`, removes the tile as one of a matched pair; without, only its selection mark.
    void Correct(bool force);
    /// These two remove the tile if it is still on the board: by magic, and by a hammer.
    void Correct();
    void CorrectHammer();
    /// Chosen to leave: it still blocks paths, but cannot be picked, hinted or given a card or a prop.
    [[nodiscard]] bool IsReserved() const { return reserved_; }
    void Reserve() { reserved_ = true; }

    void EnabledBombCard(float fill = 0);
    void DisabledBombCard();
    void ChangeSpriteForBombCard();
    [[nodiscard]] bool IsBombCountEnabled() const { return isBombCountEnabled_; }
    void EnabledHammerProp() { ImageHammerProp->SetActive(true); }
    void DisabledHammerProp() { ImageHammerProp->SetActive(false); }
    [[nodiscard]] bool IsHammerEnabled() const { return ImageHammerProp->IsActiveSelf(); }

    void MoveNewPosition(Vec2 target);
    void FalseAnimation() {}
    void PutStar(Vec2 /*point*/) {}

    /// The picture id. Two tiles match when theirs are equal.
    int ID = 0;
    /// By which the tutorial names the tile: the slot it was dealt to, which it keeps when it moves, so that a lesson
    /// can name its tiles as they were dealt.
    int slotIndex = 0;

    /// The picture's object carries the rest of what is seen, so that the tile grows and shrinks as one.
    Ref<SpriteRenderer> ItemImage;
    Ref<SpriteRenderer> BgImage;
    Ref<SceneObject> PickedImage;
    Ref<SceneObject> HintImage;
    Ref<Animator> AnimatorHint_2;
    Ref<SceneObject> subRoot;
    /// Its parent is the whole bomb card, shown and hidden with it.
    Ref<Image> ImageBombCounter;
    Ref<SceneObject> ImageHammerProp;
    Template StarEffect;
    Template runItem;
    Template flyItem;
    /// Normal, dimmed.
    std::array<Color, 2> tutColors;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override { Pick(); }
    void CheckCollide(Item& first);
    void Remove(bool isHammer);
    void Disappear();
    void SpawnLeaveEffect();
    Routine CountBomb();

    SpriteData spriteData_;
    Ref<BoxCollider> boxCollider2D_;
    Vec2 startScale_;
    RoutineHandle bombCount_;
    bool isBombCountEnabled_ = false;
    bool reserved_ = false;
};

}  // namespace game
