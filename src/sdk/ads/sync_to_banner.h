#pragma once

#include "sdk/annotations/button_annotations.h"
#include "sdk/kernel/kernel_loaded_view.h"

namespace sdk {

/// A backdrop that is there while the banner is, and as tall.
class SyncToBanner final : public KernelLoadedView {
public:
    [[nodiscard]] static bool HaveNotch();
    [[nodiscard]] float AddHeight() const { return addHeight; }
    /// Follows the banner as it is now.
    void Check();

    Ref<SceneObject> bannerUiBackground;
    /// In canvas units.
    float addHeight = 0;
    float iosHomeButtonHeight = 100;
    /// Stands for an editor's button that runs `Check`.
    int test = 0;
    static MyButtonAttribute TestAnnotation() { return MyButtonAttribute("Check"); }

private:
    void OnStart() override;
    void OnKernelLoaded() override;
    void SetActive(bool active);
    void UpdateSize();
};

}  // namespace sdk
