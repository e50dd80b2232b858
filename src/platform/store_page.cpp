/*
 * Builds the address of an app's store page from a configured base.
 */
#include "platform/store_page.h"

#include "engine/core/strings.h"
#include "engine/host/settings.h"
#include "platform/prelude.h"

namespace platform {

bool HasStore() {
    return !Settings::GetString("store.url").empty();
}

std::string StorePageUrl(std::string_view appId) {
    std::string store = Settings::GetString("store.url");
    // Avoids a double slash before the path; just one trailing slash is dropped.
    if (store.ends_with('/')) store.pop_back();
    return store + "/store/apps/details?id=" + UrlEncode(appId);
}

}  // namespace platform
