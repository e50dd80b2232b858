#include "game/flow/game_ads_manager.h"

#include "game/data/player_data.h"

namespace game {
namespace {

/// A scene without a player, such as a test panel's, is not held back.
bool HasReached(int level) {
    const PlayerData* player = PlayerData::Instance();
    return !player || player->FrontierLevelID() >= level;
}

}  // namespace

void GameAdsManager::OnStart() {
    AdsManager::OnStart();
    // The loading screen has no room for a banner, and the player's progress is not known until it is over.
    *NotShowBanner = PlayerData::Instance() != nullptr;
}

void GameAdsManager::OfferBanner() {
    if (HasReached(firstBannerLevel)) StartEnableBanner();
}

void GameAdsManager::WithdrawBanner() {
    *NotShowBanner = true;
    DestroyBanner();
}

bool GameAdsManager::CustomValid() const {
    return HasReached(firstInterstitialLevel);
}

}  // namespace game
