#pragma once

/// Native ads, which are filled into the app's own widgets. No network serves one.

#include "sdk/prelude.h"

namespace sdk {

/// A label that may be given markup, where a bare `Text` gets plain words.
struct RichLabel {
    Text& text;
};

class INativeAd {
public:
    virtual ~INativeAd() = default;

    virtual void ShowNativeAds(RichLabel label, Image& icon, SceneObject& clickable) = 0;
    virtual void ShowNativeAds(RichLabel label, Image& icon, SceneObject& installButton, SceneObject& iconObject) = 0;
    virtual void ShowNativeAds(Text& label, Image& icon, SceneObject& clickable) = 0;
    virtual void ShowNativeAds(Text& label, Image& icon, SceneObject& installButton, SceneObject& iconObject) = 0;
};

class AdmobNativeAd final : public INativeAd {
public:
    void ShowNativeAds(RichLabel, Image&, SceneObject&) override {}
    void ShowNativeAds(RichLabel, Image&, SceneObject&, SceneObject&) override {}
    void ShowNativeAds(Text&, Image&, SceneObject&) override {}
    void ShowNativeAds(Text&, Image&, SceneObject&, SceneObject&) override {}
};

}  // namespace sdk
