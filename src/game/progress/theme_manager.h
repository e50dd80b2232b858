#pragma once

/// Knows the themes of the game screen's background and which level unlocks each, and paints the active one.

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"
#include "game/data/tables.h"
#include "game/flow/singleton.h"

namespace game {

struct ThemeView;

class ThemeManager final : public Singleton<ThemeManager> {
public:
    NAMED_MEMBER_ENUM(ThemeViewType, Image, Color);

    /// An active theme that does not exist is logged and replaced by the first.
    void InitThemes(const BackgroundDataWrapper& backgroundDataWrapper);
    void RefreshBGInGame();

    /// The look-ups give null for what does not exist.
    [[nodiscard]] const ThemeView* GetThemeView(int id) const;
    [[nodiscard]] const ThemeView* GetThemeViewByUnlockLevel(int level) const;
    [[nodiscard]] const BackgroundData* GetBackgroundData(int id) const;
    [[nodiscard]] bool IsThemeOwned(int id) const;
    [[nodiscard]] bool IsLevelUnlockThemes(int level) const;
    [[nodiscard]] static Sprite LoadBackgroundImage(int id);

    std::vector<ThemeView> themeViews;
    /// Lies over a plain colour, to give it some depth.
    Ref<SceneObject> bgLight;
    Ref<Image> bgImage;

private:
    std::vector<BackgroundData> backgroundDatas_;
    std::vector<int> listUnlockLevels_;
};

/// How a theme looks: a picture or a plain colour.
struct ThemeView {
    /// That of its record in the background table.
    int id = 0;
    ThemeManager::ThemeViewType type = ThemeManager::ThemeViewType::Image;
    Color color;
    int imageID = 0;
    Sprite previewImg;
};

}  // namespace game
