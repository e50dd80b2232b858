#pragma once

#include <string>
#include <vector>

#include "engine/host/application.h"

namespace app {

/// Puts the program together for either host: its scenes, its settings and its choice of outside services.
/// `settingsPatches` are JSON merge patches over the assets' settings.json.
[[nodiscard]] engine::ApplicationConfig Configure(const std::string& dataFolder, const std::string& assetFolder,
                                                  const std::vector<std::string>& settingsPatches);

}  // namespace app
