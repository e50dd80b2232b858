#include "game/flow/game_ads.h"

namespace game::ads {

void ShowInterstitial(const std::string& /*placement*/) {}

void ShowRewarded(const std::string& /*placement*/, Owner /*owner*/, std::function<void()> /*onRewarded*/) {}

bool IsRewardedReady() {
    return false;
}

bool IsRewardedOpen() {
    return false;
}

void CheckShowBanner() {}

void DestroyBanner() {}

float BannerHeight() {
    return 0;
}

void OnBannerShow(Owner /*owner*/, std::function<void()> /*listener*/) {}

}  // namespace game::ads
