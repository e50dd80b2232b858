#pragma once

/// The star map: the page of lands, from which any level reached so far can be played again.

#include <vector>

#include "engine/render/sprite.h"
#include "game/data/tables.h"
#include "game/flow/singleton.h"

namespace game {

class ScrollRectEnsureVisible;
class UILandView;

class MapManager final : public Singleton<MapManager> {
public:
    void Init(const StarMapDataWrapper& starMapDataWrapper);
    /// Brings the lands up to date and centres the map on that of the best finished level.
    void RefreshMapUI();
    void UpdateTopUI();
    /// Fades the locked lands in, one after another.
    void OpenMapSelect();
    void CloseMapSelect() { openMapEffect_.End(); }

    [[nodiscard]] static Sprite LoadLandSprite(int landID, bool isUnlocked);

    Ref<ScrollRectEnsureVisible> scrollRectMap;
    Ref<Text> coinTxt;
    Ref<Text> highestLevel;
    /// One for each record of the table, in its order.
    std::vector<Ref<UILandView>> uILandViews;

private:
    Routine RevealLockedLands();

    Scope openMapEffect_;
};

}  // namespace game
