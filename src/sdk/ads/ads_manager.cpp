// The ad service's start-up, and the calls that it only routes.

#include "sdk/ads/ads_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "sdk/ads/ads_log.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

// Starts the ad networks and passes later calls on to those that have reported ready. OnStart
// connects the handlers, picks the networks and starts a routine that, after a short delay, gives
// each network its index and the shared signals. A network reports back with that index, and
// CheckInitialized moves it into readyAdsInstances_. The routing methods look at that list alone,
// so a network gets no calls from them before its report. The last report fires onReady and
// settles the consent state that Initialized reads.
constexpr double kSetUpDelay = 0.5;
constexpr std::string_view kAttLoggedKey = "VOREL_LOG_ATT_CALL";
constexpr std::string_view kPlayTimesOrLevelKey = "PlayTimesOrLevel";

}  // namespace

void AdsManager::OnStart() {
    ForceInit();
    onAnAdsInstanceInitialized_.Action.Connect(this, [this](int index) { CheckInitialized(index); });
    onVideoLoaded.Action.Connect(this, [this](bool) { isVideoReady = IsVideoAdsReady(); });
    onVideoRewarded.Action.Connect(this, [this] { OnRewardEarned(); });
    adsInstances_ = ChooseNetworks();
    // The routine walks adsInstances_ and hands out positions in it as indices, so the vector must
    // be filled by now and keep its order afterwards.
    StartRoutine(SetUpNetworks());
}

// A single network is used whatever the remote config says. With several, an empty platform
// selects the default network alone, and any other value keeps those that are remotely active.
// With A as default plus B and C, a set platform gives B and C if both are active, or A if none
// is.
std::vector<AdsInstance*> AdsManager::ChooseNetworks() {
    constexpr auto kKey = RemoteConfigKey::mediation_platform;
    mediation_platform_.emplace(kKey, RemoteConfigHelper::GetValueString(kKey));
    auto networks = Object().GetAll<AdsInstance>();
    if (networks.size() <= 1) return networks;

    const auto byDefault = std::find_if(networks.begin(), networks.end(), std::mem_fn(&AdsInstance::isDefault));
    const bool hasDefault = byDefault != networks.end();
    const std::string platform = mediation_platform_->DefaultValueWhenEmpty();
    if (platform.empty()) return hasDefault ? std::vector{*byDefault} : std::vector<AdsInstance*>();

    UIDebugLog::Log("mediation_platform is " + platform);
    // Must be read before the erase, which shifts the elements and invalidates byDefault.
    AdsInstance* const fallback = hasDefault ? *byDefault : networks.front();
    std::erase_if(networks, [](const AdsInstance* network) { return !network->IsRemoteActive(); });
    return networks.empty() ? std::vector{fallback} : networks;
}

Routine AdsManager::SetUpNetworks() {
    co_await Seconds(kSetUpDelay);
    int index = 0;
    for (AdsInstance* network : adsInstances_) {
        network->SetupAction(index++, onAnAdsInstanceInitialized_, onVideoLoaded, onVideoRewarded, onBannerShow, true);
        // The key is the network's concrete type, which Resolve looks up. If two networks share a
        // type, emplace keeps the first.
        screenContainer_.emplace(typeid(*network), network);
    }
}

void AdsManager::CheckInitialized(int index) {
    AdsInstance* network = adsInstances_[index];
    auto& ready = readyAdsInstances_;
    // A second report from the same network must not count, or the total could be reached while
    // another network is still missing.
    if (std::find(ready.begin(), ready.end(), network) != ready.end()) return;
    ready.push_back(network);
    Log::Info("[vorel check iron source] - loaded ads instance {0} / {1}", ready.size(), adsInstances_.size());
    if (ready.size() != adsInstances_.size()) return;

    onReady.Action();
    trueInitialized_ = true;
    onReady.Destroy();
    // Consent is sampled once, at the last report, and the result replaces anything
    // ForceConsenReady has set before.
    consentReady_ = std::all_of(ready.begin(), ready.end(), std::mem_fn(&AdsInstance::ConsentReady));
    Log::Info("[vorel check iron source] - Consen Ready: {0}", BoolText(consentReady_));
}

bool AdsManager::Initialized() const {
    return initilized_ && (consentReady_ || !CalculateWaitConsent());
}

bool AdsManager::CalculateWaitConsent() const {
    return waitConsentForm || RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_force);
}

void AdsManager::LoadGdpr() {
    for (AdsInstance* network : readyAdsInstances_) {
        if (!network->ConsentReady()) network->LoadGDPR();
    }
}

void AdsManager::AskAtt() {
    if (Prefs::HasKey(kAttLoggedKey)) return;
    VorelLogATT record;
    record.status = "call";
    record.Post();
}

Routine AdsManager::WaitCheckAtt() {
    co_return;
}

// Searches in the order in which the networks reported ready, not in the order of adsInstances_.
// If network 1 reports before network 0, it is asked first. Null when none matches.
AdsInstance* AdsManager::FirstThat(Query query) const {
    const auto found = std::find_if(readyAdsInstances_.begin(), readyAdsInstances_.end(), std::mem_fn(query));
    return found == readyAdsInstances_.end() ? nullptr : *found;
}

void AdsManager::TellFirstThat(Query query, Command command) {
    if (AdsInstance* network = FirstThat(query)) std::invoke(command, network);
}

// A command must not make a further network report ready, because that would grow the vector under
// this loop.
void AdsManager::TellAll(Command command) {
    for (AdsInstance* network : readyAdsInstances_) std::invoke(command, network);
}

void AdsManager::AddOnVideoLoaded(Owner owner, std::function<void(bool)> callback) {
    onVideoLoaded.Action.Connect(std::move(owner), std::move(callback));
}

void AdsManager::ShowAppOpenAds(bool conditionLevel) {
    if (conditionLevel) {
        const int level = Kernel::ParameterValueRetriever().LevelDisplay();
        const auto firstLevel = RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_show_app_open_ads);
        // The first permitted level itself passes: with a limit of 5, level 4 is refused and level
        // 5 is not.
        if (level < firstLevel) {
            LogAds(fmt::format("Couldn't start OpenAds : Level condition not valid {0}={1} < {2}(condition)", "level",
                               level, firstLevel));
            return;
        }
    }
    if (AdsInstance* network = FirstThat(&AdsInstance::IsAppOpenAdsReady)) network->ShowAppOpenAds();
}

void AdsManager::StartEnableBanner() {
    *NotShowBanner = false;
    // The flag has to be down first, since no banner is requested while NotShowBanner is set.
    CheckShowBanner();
}

void AdsManager::RequestBannerForce() {
    for (AdsInstance* network : readyAdsInstances_) {
        network->showBanner = true;
        network->CheckShowBanner();
    }
}

void AdsManager::ShowBanner() {
    *showBannerOnLoad = true;
    TellAll(&AdsInstance::ShowBanner);
}

void AdsManager::HideBanner() {
    // With no network ready to be told, the wish is kept in the flag. Once one is ready, the flag
    // stays as it is and the networks are told directly.
    if (readyAdsInstances_.empty()) *showBannerOnLoad = false;
    TellAll(&AdsInstance::HideBanner);
}

void AdsManager::UpdateBannerPosition(AdsInstance::BannerPosition position) {
    for (AdsInstance* network : readyAdsInstances_) network->UpdateBannerPosition(position);
}

void AdsManager::SwitchBanner(bool toNative) {
    if (!readyAdsInstances_.empty()) readyAdsInstances_.front()->SwitchNativeBanner(toNative);
}

void AdsManager::ShowCollapsibleBanner() {
    TellFirstThat(&AdsInstance::IsCollapsibleBannerReady, &AdsInstance::ShowCollapsibleBanner);
}

bool AdsManager::IsCollapsibleBannerReady() const {
    return FirstThat(&AdsInstance::IsCollapsibleBannerReady) != nullptr;
}

INativeAd* AdsManager::GetNativeAd() const {
    AdsInstance* network = FirstThat(&AdsInstance::IsNativeAdReady);
    return network ? network->GetNativeAd() : nullptr;
}

void AdsManager::ShowDebugInspector() {
    if (!readyAdsInstances_.empty()) readyAdsInstances_.front()->ShowDebugger();
}

void AdsManager::EnableTestAdsThenClearAds() {
    // Comes before ClearAds so that the new requests are made after the switch to test ads.
    TellAll(&AdsInstance::EnableTestAds);
    ClearAds();
}

void AdsManager::test() const {
    Log::Error("{}", BoolText(initilized_));
}

int AdsManager::PlayTimesOrLevel() {
    return Prefs::GetInt(kPlayTimesOrLevelKey);
}

void AdsManager::SetPlayTimesOrLevel(int value) {
    Prefs::SetInt(kPlayTimesOrLevelKey, value);
}

}  // namespace sdk
