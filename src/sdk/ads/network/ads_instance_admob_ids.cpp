// Where the working network's ad-unit ids come from.

#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/remote/remote_config_controller.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

using Network = AdsInstanceAdmob;
using enum RemoteConfigKey;

/// The sources of one id, in the order of their precedence.
struct IdSources {
    // Wins outright while UsesSampleAds() holds; the other four are then not looked at.
    const char* sample;
    // Read only while enabled_pam is true, and passed over when its value is empty.
    RemoteConfigKey pam;
    RemoteConfigKey byLevel;
    RemoteConfigKey remote;
    // A pointer to member, so the table can be a constant while the id itself is read from the
    // network at each call. FillTestAdsId writes through the same pointer.
    std::string Network::*builtIn;
};

constexpr IdSources kBanner{Network::TestBannerId, pam_admob_banner_id, by_level_condition_admob_banner_id,
                            admob_banner_ad_id, &Network::bannerId};
constexpr IdSources kInterstitial{Network::TestInterstitialId, pam_admob_interstitial_id,
                                  by_level_condition_admob_interstitial_id, admob_inter_ad_id,
                                  &Network::interstitialId};
constexpr IdSources kVideo{Network::TestVideoId, pam_admob_rewarded_id, by_level_condition_admob_rewarded_id,
                           admob_rewarded_ad_id, &Network::videoId};
constexpr IdSources kOpen{Network::TestOpenId, pam_admob_open_id, by_level_condition_admob_open_id, admob_open_ad_id,
                          &Network::openId};
// The id of the medium rectangle: AdUnitId leads there from `rectangle`. Its first two keys say
// native, those of kNative say nativeads, so the two are easily swapped.
constexpr IdSources kNativeBanner{Network::TestNativeBannerId, pam_admob_native_id, by_level_condition_admob_native_id,
                                  admob_native_banner_ad_id, &Network::nativeBannerId};
constexpr IdSources kCollapsible{Network::TestCollapsibleBannerId, pam_admob_collapsible_id,
                                 by_level_condition_admob_collapsible_id, admob_collapsible_ad_id,
                                 &Network::collapsibleBannerId};
constexpr IdSources kNative{Network::TestNativeId, pam_admob_nativeads_id, by_level_condition_admob_nativeads_id,
                            admob_native_ad_id, &Network::nativeId};

// Tries the sources from the top. With sample ads off, enabled_pam true and an empty value under
// sources.pam, the built-in id goes in as the default of the remote key, and that result in turn
// as the default of the lookup by level.
std::string Decide(const Network& network, const IdSources& sources) {
    if (network.UsesSampleAds()) return sources.sample;
    if (RemoteConfigHelper::GetValueBoolean(enabled_pam)) {
        if (std::string id = RemoteConfigHelper::GetValueString(sources.pam, false); !id.empty()) return id;
    }
    std::string fallback = PlayerPrefRemoteString(sources.remote, network.*sources.builtIn).DefaultValueWhenEmpty();
    // Without a controller there is no lookup by level, and the fallback stands as it is.
    const auto* remote = RemoteConfigController::Current();
    return remote ? remote->GetValueByLevel(sources.byLevel, std::move(fallback)) : fallback;
}

}  // namespace

std::string AdsInstanceAdmob::BannerId() const {
    return Decide(*this, kBanner);
}

std::string AdsInstanceAdmob::InterstitialId() const {
    return Decide(*this, kInterstitial);
}

std::string AdsInstanceAdmob::VideoId() const {
    return Decide(*this, kVideo);
}

std::string AdsInstanceAdmob::OpenId() const {
    return Decide(*this, kOpen);
}

std::string AdsInstanceAdmob::NativeBannerId() const {
    return Decide(*this, kNativeBanner);
}

std::string AdsInstanceAdmob::CollapsibleBannerId() const {
    return Decide(*this, kCollapsible);
}

std::string AdsInstanceAdmob::NativeId() const {
    return Decide(*this, kNative);
}

// Goes through the virtual getters, so a subclass that overrides one of them changes the answer
// here too.
std::string AdsInstanceAdmob::AdUnitId(platform::AdFormat format) const {
    using enum platform::AdFormat;
    switch (format) {
        case banner:
            return BannerId();
        case rectangle:
            return NativeBannerId();
        case collapsible:
            return CollapsibleBannerId();
        case interstitial:
            return InterstitialId();
        case rewarded:
            return VideoId();
        case appOpen:
            return OpenId();
    }
    // Reached by a value outside the cases above. The units' requests stop at an empty id.
    return {};
}

void AdsInstanceAdmob::FillTestAdsId() {
    // Overwrites the built-in ids alone. Remote values still come before them in Decide, so this
    // by itself does not force sample ads.
    for (const IdSources& sources : {kBanner, kInterstitial, kVideo, kOpen, kNativeBanner, kCollapsible, kNative}) {
        this->*sources.builtIn = sources.sample;
    }
}

}  // namespace sdk
