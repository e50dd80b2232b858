#pragma once

/// The address of an app's page in the store, whose own address is the setting "store.url".

#include <string>
#include <string_view>

namespace platform {

/// Without one, `StorePageUrl` gives a path alone, which opens nothing.
[[nodiscard]] bool HasStore();
[[nodiscard]] std::string StorePageUrl(std::string_view appId);

}  // namespace platform
