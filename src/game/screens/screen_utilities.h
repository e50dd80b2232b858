#pragma once

/// Small components that fit the screens to the device.

#include "engine/core/math.h"
#include "engine/core/static.h"
#include "game/prelude.h"
#include "sdk/kernel/kernel_loaded_view.h"

namespace game {

/// Keeps its object as tall as the banner ad, so that what stands on it clears the banner.
class BannerHeightLoad final : public sdk::KernelLoadedView {
public:
    void SetHeight();
    void SetHeightDefault() { Resize(0); }

    /// The spacer created last.
    static inline Static<Ref<BannerHeightLoad>> instance;
    /// In canvas units.
    float addHeight = 0;

private:
    void OnCreate() override;
    void OnEnable() override { SetHeight(); }
    void OnStart() override;
    void OnKernelLoaded() override;
    void Resize(float bannerPixels);
};

/// Chooses how the two canvases scale for the screen's proportions.
class SetCanvasScaler final : public Component {
public:
    Ref<Canvas> canvasScaler;
    Ref<Canvas> canvasScalerPopup;

private:
    void OnCreate() override;
    void Apply();
};

class Version final : public Component {
public:
    Ref<Text> VersionText;

private:
    void OnStart() override;
};

/// Fits its object into the screen's safe area, when asked to.
class SafeAreaCanvas final : public Component {
public:
    void InitSafeArea();
    void UpdateSafeArea();
    [[nodiscard]] SceneObject& RectTransform() const { return Object(); }
    /// Allows for the notch of a tall screen that reports none.
    [[nodiscard]] static Rect SafeArea();
    [[nodiscard]] static Vec2 ScreenResolution();

    bool useSafeAreaOverride = false;
    Rect safeAreaOverride;
    bool useResolutionOverride = false;
    Vec2 resolutionOverride;
    float notchHeight = 0;
    bool isNotchScreen = false;
};

}  // namespace game
