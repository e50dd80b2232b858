#pragma once

/// One theme on the shop's shelf.

#include <array>

#include "engine/core/enum_names.h"
#include "game/progress/theme_manager.h"

namespace game {

NAMED_ENUM(ThemeStatus, InUse, Owned, ForSale);

/// A mark for each status, in their order.
using ThemeStatusMarks = std::array<Ref<SceneObject>, 3>;
void ShowOnly(const ThemeStatusMarks& marks, ThemeStatus status);

class UIShopThemeItem final : public Component {
public:
    void Init(const ThemeView& view, ThemeStatus newStatus);
    void RefreshUI(ThemeStatus newStatus);
    /// In coins.
    [[nodiscard]] int Price() const;

    ThemeStatusMarks status;
    Ref<Text> themePrice;
    Ref<Image> themePreview;
    ThemeStatus statusIndex = ThemeStatus::ForSale;
    ThemeView themeView;
};

}  // namespace game
