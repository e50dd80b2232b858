#include "sdk/ads/stub_networks.h"

#include "sdk/remote/remote_config_helper.h"

namespace sdk {

void AdsInstanceIronSource::SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                                        BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                                        BaseAction<>* onPaidAd) {
    SetConsentReady(true);
    SetInitialized(true);
    AdsInstance::SetupAction(index, onInitialized, onVideoAdsLoaded, onVideoAdsRewarded, bannerShowed, bannerShow,
                             onPaidAd);
    CheckInitialized();
}

bool AdsInstanceIronSource::IsRemoteActive() const {
    return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform) == "iron_source";
}

}  // namespace sdk
