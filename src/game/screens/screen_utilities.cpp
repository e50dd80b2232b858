/*
 * Fits the interface to the screen it runs on. The banner spacer and the canvas scaler set
 * themselves up when they come to life and again on a resize, while the safe area is applied when
 * a caller asks for it. Heights given in pixels become canvas units or shares of the screen before
 * they reach a layout.
 */
#include "game/screens/screen_utilities.h"

#include <cmath>

#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/ui/widgets.h"
#include "game/flow/game_ads.h"

namespace game {
namespace {

/// Width over height.
constexpr float kTabletAspect = 0.7f;
/// Height over width.
constexpr float kNotchAspect = 2.05f;
constexpr float kPlainAspect = 1.7f;
constexpr float kNotchPixels = 70;
constexpr float kCanvasUnitsPerWorldUnit = 100;

float Tallness() {
    return Screen::Height() / Screen::Width();
}

}  // namespace

void BannerHeightLoad::OnCreate() {
    *instance = this;
    Screen::OnResized().Wire(*this, &BannerHeightLoad::SetHeight);
}

void BannerHeightLoad::OnStart() {
    KernelLoadedView::OnStart();
    SetHeight();
}

void BannerHeightLoad::OnKernelLoaded() {
    ads::OnBannerShow(this, [this] { SetHeight(); });
    SetHeight();
}

void BannerHeightLoad::SetHeight() {
    Resize(ads::BannerHeight());
}

void BannerHeightLoad::Resize(float bannerPixels) {
    const Canvas* canvas = Object().GetInParents<Canvas>();
    // Dividing by the canvas scale turns pixels into canvas units: 150 pixels at a scale of 1.5
    // add 100. With no canvas above, the pixels count as they are.
    const float banner = canvas ? bannerPixels / canvas->ScaleFactor() : bannerPixels;
    Object().SetSizeDelta({Object().SizeDelta().x, addHeight + banner});
}

void SetCanvasScaler::OnCreate() {
    Apply();
    Screen::OnResized().Wire(*this, &SetCanvasScaler::Apply);
}

void SetCanvasScaler::Apply() {
    // A 3:4 tablet gives 0.75 and counts as wide, a 9:16 phone gives 0.56 and does not.
    const bool wide = Screen::Width() / Screen::Height() >= kTabletAspect;
    canvasScaler->SetMatch(wide ? 1 : 0);
    canvasScalerPopup->SetMatch(wide ? 1 : 0.5f);
}

void Version::OnStart() {
    VersionText->text = "v " + Application::Version();
}

Vec2 SafeAreaCanvas::ScreenResolution() {
    return Screen::Size();
}

Rect SafeAreaCanvas::SafeArea() {
    Rect area = Screen::SafeArea();
    // Only an area that spans the full height is cut, so a notch the device reports itself is not
    // taken off twice. At 1080 by 2340 the ratio is 2.17, and the top drops from 2340 to 2270.
    if (Tallness() > kNotchAspect && area.Size().y == Screen::Height()) area.max.y -= kNotchPixels;
    return area;
}

void SafeAreaCanvas::InitSafeArea() {
    isNotchScreen = Tallness() > kNotchAspect;
    UpdateSafeArea();
}

void SafeAreaCanvas::UpdateSafeArea() {
    SceneObject& panel = RectTransform();
    panel.SetAnchors({0, 0}, {1, 1});
    // The panel must fill its parent before it is measured, or the insets of an earlier call would
    // shrink the height used below.
    panel.SetOffsets({}, {});
    const float height = panel.Size().y;
    const Rect area = SafeArea();
    // Zero or negative: a panel 1920 high with a safe top of 2270 out of 2340 gives about -57.
    const float top = area.max.y / Screen::Height() * height - height;
    panel.SetOffsets({0, area.min.y / Screen::Height() * height}, {0, top});
    notchHeight = std::abs(top / kCanvasUnitsPerWorldUnit) * kPlainAspect / Tallness();
}

}  // namespace game
