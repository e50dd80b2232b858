#pragma once

/// One land of the star map. Once the player has reached it, it shows its levels and stars and opens the level select.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/tables.h"

namespace game {

/// A label of a land.
class UILandElement final : public Component {
public:
    Ref<Text> elementText;
};

class UILandView final : public Component {
public:
    void Init(const StarMapData& data);
    void RefreshUI();
    void OnLandButtonClick();
    [[nodiscard]] bool IsUnlocked() const { return isUnlocked_; }

    Ref<Image> landImg;
    /// The way from the land before.
    Ref<SceneObject> pathObj;
    Ref<Text> landName;
    Template levelLabelTemplate;
    Template starLabelTemplate;
    Ref<CanvasGroup> canvasGroup;

private:
    void Unlock();
    [[nodiscard]] UILandElement* SpawnLabel(const Template& label, float aboveName);

    StarMapData starMap_;
    bool isUnlocked_ = false;
    Ref<UILandElement> levelUIElement_;
    Ref<UILandElement> starUIElement_;
    Ref<Button> landButton_;
};

/// Whether the maps let the player start a level.
[[nodiscard]] bool IsLevelReached(int levelID);
/// The stars held in a land out of all it offers, as "12/60".
[[nodiscard]] std::string LandStarsText(const StarMapData& land);

}  // namespace game
