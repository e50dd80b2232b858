#include "sdk/ads/sync_to_banner.h"

#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

bool IsBannerShowing() {
    const auto* ads = Kernel::Resolve<AdsManager>();
    return ads && ads->IsBannerShowing();
}

}  // namespace

bool SyncToBanner::HaveNotch() {
    return Screen::SafeArea().Size().y < Screen::Height();
}

void SyncToBanner::Check() {
    SetActive(IsBannerShowing());
    UpdateSize();
}

void SyncToBanner::OnStart() {
    KernelLoadedView::OnStart();
    UpdateSize();
}

void SyncToBanner::OnKernelLoaded() {
    Check();
    auto* ads = Kernel::Resolve<AdsManager>();
    if (!ads) return;
    ads->onBannerShow.Action.Connect(this, [this](bool shown) {
        UIDebugLog::Log(std::string("SyncToBanner: ") + BoolText(shown));
        SetActive(shown);
        UpdateSize();
    });
}

void SyncToBanner::SetActive(bool active) {
    Object().SetActive(active);
    if (bannerUiBackground) bannerUiBackground->SetActive(active);
}

void SyncToBanner::UpdateSize() {
    if (!bannerUiBackground) return;
    const auto* canvas = bannerUiBackground->GetInParents<Canvas>();
    const float bannerHeight = *AdsManager::BannerHeight / (canvas ? canvas->ScaleFactor() : 1);
    bannerUiBackground->SetSizeDelta({bannerUiBackground->SizeDelta().x, bannerHeight + AddHeight()});
}

}  // namespace sdk
