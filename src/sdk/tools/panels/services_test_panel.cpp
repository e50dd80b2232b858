/*
 * Connects the panel's buttons to the ad service, the remote defaults and the store. OnStart sets
 * up what works without the kernel: the coin label, the key list and the page buttons.
 * OnKernelLoaded then wires the ad buttons, if there is an ad service, and the wipe. A rewarded ad
 * pays out by changing the stored coin value, and the label follows through that value's change
 * signal.
 */
#include "sdk/tools/panels/services_test_panel.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/native_ad.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/testing_settings.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/remote/remote_config_controller.h"

namespace sdk {
namespace {

constexpr int kRewardCoins = 100;
constexpr int kListedRemoteKeys = 10;

// Works for any record type that has these fields. The format only tells the placements apart:
// "rwd" gives the placement MO:IAA:rwd:dc_test.
template <class AdRecord>
AdRecord TestRecord(std::string_view format) {
    AdRecord record;
    record.level = 1;
    record.mode = "classic";
    record.placement = fmt::format("MO:IAA:{}:dc_test", format);
    record.lastPlacement = fmt::format("lastPlacement:test:{}", format);
    record.location = "location";
    record.screen = "screen";
    return record;
}

void ShowTestInterstitial(AdsManager& ads) {
    ads.ShowInterstitial(TestRecord<VorelLogShowInterstitial>("inter"), false, false, [] { Log::Info("Next game"); });
}

/// The cached value, or else the built-in one. An entry's text is empty unless a text is what it holds.
std::string DefaultText(const BaseRemoteConfigDefault& entry) {
    switch (entry.dataType) {
        case DataType::Int:
            return std::to_string(entry.GetDefaultInt(true));
        case DataType::Float:
            return fmt::format("{}", entry.GetDefaultFloat(true));
        case DataType::Boolean:
            return BoolText(entry.GetDefaultBoolean(true));
        default:
            return entry.GetDefaultString(true);
    }
}

void DeleteAllPrefs() {
    Prefs::DeleteAll();
    *TestingSettings::TurnOffBanner = false;
}

}  // namespace

void ServicesTestPanel::OnStart() {
    KernelLoadedView::OnStart();
    coin_.OnChanged.Connect(this, [this](int coins) { UpdateCoin(coins); });
    // The signal reports later changes only, so the first value is shown by hand.
    UpdateCoin(coin_.Value());

    std::vector<std::string> keys(kListedRemoteKeys);
    // Casts 0 to 9 to the enum, so the first ten keys must be numbered without gaps from 0. The
    // option's text is the key's name, which LogRemoteDefault later uses for its lookup.
    for (int key = 0; key < kListedRemoteKeys; ++key) keys[key] = EnumName(static_cast<RemoteConfigKey>(key));
    dropdownRemoteKey->SetOptions(std::move(keys));
    btnLogRemote->onClick.Connect(this, [this] { LogRemoteDefault(); });
    for (std::size_t i = 0; i < showButtons.size(); ++i) {
        // The index is captured by value, since the loop variable is gone by the time of a click.
        showButtons[i]->onClick.Connect(this, [this, i] { ShowPage(i); });
    }
}

void ServicesTestPanel::OnKernelLoaded() {
    if (auto* ads = Kernel::Resolve<AdsManager>()) {
        // An ad may have loaded before this panel existed, so the present state is read once and
        // the callback covers what comes after.
        watchAdsButton->SetInteractable(ads->IsVideoAdsReady());
        ads->AddOnVideoLoaded(this, [this](bool loaded) { watchAdsButton->SetInteractable(loaded); });
        WireAdButtons(*ads);
    }
    // Outside the condition, so wiping the store works without an ad service too.
    btnDeleteAllPref->onClick.Connect(this, DeleteAllPrefs);
}

// The ad service stands on the kernel's object, which outlasts every scene.
void ServicesTestPanel::WireAdButtons(AdsManager& ads) {
    watchAdsButton->onClick.Connect(this, [this, &ads] { WatchRewardedAd(ads); });
    btnShowInterstitial->onClick.Connect(this, [&ads] { ShowTestInterstitial(ads); });
    btnBannerShow->onClick.Wire(ads, &AdsManager::ShowBanner);
    btnBannerHide->onClick.Wire(ads, &AdsManager::HideBanner);
    // This button and the next share one method and differ only in the argument bound here.
    btnBannerSwitchNative->onClick.Wire(ads, &AdsManager::SwitchBanner, true);
    btnBannerSwitchAdaptive->onClick.Wire(ads, &AdsManager::SwitchBanner, false);
    btnShowMrec->onClick.Wire(ads, &AdsManager::ShowMrecBanner);
    btnHideMrec->onClick.Wire(ads, &AdsManager::HideMrecBanner);
    btnShowCollapsible->onClick.Wire(ads, &AdsManager::ShowCollapsibleBanner);
    btnHideCollapsible->onClick.Wire(ads, &AdsManager::HideCollapsibleBanner);
    btnShowNativeAd->onClick.Connect(this, [this, &ads] { ShowNativeAd(ads); });
    btnHideNativeAd->onClick.Connect(this, [this, &ads] {
        nativeAdView->SetActive(false);
        ads.HideNativeAd();
    });
}

void ServicesTestPanel::UpdateCoin(int coins) const {
    textCoin->text = std::to_string(coins);
}

void ServicesTestPanel::ShowPage(std::size_t index) const {
    // Switches all pages in one pass, so at most one stays visible. An index past the end hides
    // them all: with three pages, a fourth button shows nothing.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == index);
}

void ServicesTestPanel::LogRemoteDefault() const {
    // Needs the options that OnStart fills in, as the selected position is used as an index
    // without a check.
    const std::string& key = dropdownRemoteKey->Options()[dropdownRemoteKey->Value()];
    RemoteConfigController* remote = RemoteConfigController::Current();
    // The controller itself reports a key without a default.
    if (const auto* entry = remote ? remote->GetDefault(key) : nullptr) {
        UIDebugLog::Log(fmt::format("{}: {}", key, DefaultText(*entry)));
    }
}

void ServicesTestPanel::WatchRewardedAd(AdsManager& ads) {
    auto record = TestRecord<VorelLogVideoRewarded>("rwd");
    record.item_type = "item_type";
    record.item_id = "item_id";
    // The reward may arrive after the panel is gone, so it holds a checked reference and not
    // `this`; without a panel the coins are dropped. The sum saturates: 2147483600 plus 100 stays
    // at 2147483647 instead of overflowing.
    const auto reward = [panel = Ref<ServicesTestPanel>(this)] {
        if (panel) panel->coin_.SetValue(SaturatingAdd(panel->coin_.Value(), kRewardCoins));
    };
    ads.ShowVideoAds(reward, record);
}

void ServicesTestPanel::ShowNativeAd(const AdsManager& ads) const {
    // Both steps can come out empty, an ad that is not ready and a null one, and either leaves the
    // view as it is. The view is switched on before the ad fills its widgets.
    INativeAd* ad = ads.IsNativeAdReady() ? ads.GetNativeAd() : nullptr;
    if (!ad) return;
    nativeAdView->SetActive(true);
    ad->ShowNativeAds(*nativeAdText, *nativeAdIcon, *clickableAd);
}

}  // namespace sdk
