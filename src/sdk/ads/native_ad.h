#pragma once

/// Native ads, which are filled into the app's own widgets. No network serves one.

#include "sdk/prelude.h"

namespace sdk {

class INativeAd {
public:
    virtual ~INativeAd() = default;

    virtual void ShowNativeAds(Text& label, Image& icon, SceneObject& clickable) = 0;
    virtual void ShowNativeAds(Text& label, Image& icon, SceneObject& installButton, SceneObject& iconObject) = 0;
};

class AdmobNativeAd final : public INativeAd {
public:
    void ShowNativeAds(Text&, Image&, SceneObject&) override {}
    void ShowNativeAds(Text&, Image&, SceneObject&, SceneObject&) override {}
};

}  // namespace sdk
