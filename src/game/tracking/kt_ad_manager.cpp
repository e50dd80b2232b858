/*
 * Builds the store link from the running app's own identifier and opens it through the device.
 */
#include "game/tracking/kt_ad_manager.h"

#include "engine/host/application.h"
#include "engine/host/device.h"
#include "platform/store_page.h"

namespace game {

void KT_AdManager::Rate() {
    Device::OpenUrl(GetRateLink());
}

std::string KT_AdManager::GetRateLink() {
    return platform::StorePageUrl(Application::Identifier());
}

}  // namespace game
