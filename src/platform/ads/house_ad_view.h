#pragma once

/// What the local ads service shows, and the components through which it drives the objects that a scene builds.

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "platform/prelude.h"

namespace platform {

/// A tip about the game, shown in place of a bought ad.
struct HouseAd {
    std::string picture;
    std::string headline;
    std::string text;
};

/// On the root canvas of every house ad.
class HouseAdView final : public Component {
public:
    static constexpr float kUnitsPerDensityPixel = 3;

    /// A copy of `recipe` that stays through scene loads and goes when `Remove` is called.
    [[nodiscard]] static HouseAdView& Open(const Template& recipe, const HouseAd& ad);
    void Remove();

    void Present(const HouseAd& ad);
    /// Screen pixels a canvas unit.
    [[nodiscard]] float ScaleFactor() const;

    /// The rectangle of a banner, which the service moves.
    Ref<SceneObject> frame;
    Ref<Image> picture;
    Ref<Text> headline;
    Ref<Text> text;
    /// What counts as a click on the ad.
    Ref<Button> link;
    /// Closes a full-screen ad, or folds a collapsible banner.
    Ref<Button> close;
    /// What a collapsible banner folds away.
    Ref<SceneObject> expansion;
    /// Full-screen ads: the count with its line and its bar, and the button that takes an earned reward.
    Ref<SceneObject> count;
    Ref<Text> status;
    Ref<Image> progress;
    Ref<Button> claim;
};

/// On the root canvas of the ad inspector.
class AdInspectorView final : public Component {
public:
    Ref<Text> names;
    Ref<Text> states;
    Ref<Button> close;
};

/// What the app hands to the local ads service.
struct HouseAdCatalog {
    /// Shown in turn. At least one.
    std::vector<HouseAd> ads;
    Template fullScreen;
    Template banner;
    Template rectangle;
    Template collapsible;
    Template inspector;
};

}  // namespace platform
