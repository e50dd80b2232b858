#pragma once

#include <vector>

#include "sdk/kernel/kernel_loaded_view.h"
#include "sdk/prefs/player_prefs.h"

namespace sdk {

class AdsManager;

/// Lets a tester show and hide each ad format by hand, look up remote defaults and wipe the store. The scene sets
/// every field.
class ServicesTestPanel final : public KernelLoadedView {
public:
    Ref<Text> textCoin;
    /// Each of `showButtons` shows the page at its own position.
    std::vector<Ref<SceneObject>> pages;
    std::vector<Ref<Button>> showButtons;

    Ref<Button> watchAdsButton;
    Ref<Button> btnShowInterstitial;
    Ref<Button> btnBannerShow;
    Ref<Button> btnBannerHide;
    Ref<Button> btnBannerSwitchNative;
    Ref<Button> btnBannerSwitchAdaptive;
    Ref<Button> btnShowMrec;
    Ref<Button> btnHideMrec;
    Ref<Button> btnShowCollapsible;
    Ref<Button> btnHideCollapsible;
    Ref<Button> btnShowNativeAd;
    Ref<Button> btnHideNativeAd;
    Ref<Button> btnDeleteAllPref;
    Ref<Button> btnLogRemote;
    Ref<Dropdown> dropdownRemoteKey;

    Ref<SceneObject> nativeAdView;
    Ref<Text> nativeAdText;
    Ref<Image> nativeAdIcon;
    Ref<SceneObject> clickableAd;

    /// The SDK log's view beside the pages, which runs by itself.
    Ref<Text> logText;
    Ref<SceneObject> logPanel;

private:
    void OnStart() override;
    void OnKernelLoaded() override;
    void WireAdButtons(AdsManager& ads);

    void UpdateCoin(int coins) const;
    void ShowPage(std::size_t index) const;
    void LogRemoteDefault() const;
    void WatchRewardedAd(AdsManager& ads);
    void ShowNativeAd(const AdsManager& ads) const;

    PlayerPrefInt coin_{"coin"};
};

}  // namespace sdk
