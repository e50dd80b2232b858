/*
 * Builds the application's configuration from the scene catalog, the two folders and the settings,
 * with ChooseServices to be run at launch.
 */
#include "app/configuration.h"

#include "app/services.h"
#include "engine/storage/resources.h"
#include "scenes/catalog.h"

namespace app {

engine::ApplicationConfig Configure(const std::string& dataFolder, const std::string& assetFolder,
                                    const std::vector<std::string>& settingsPatches) {
    engine::ApplicationConfig config{.dataFolder = dataFolder, .assetFolder = assetFolder, .scenes = scenes::Catalog()};
    if (!config.scenes.empty()) config.firstScene = config.scenes.front().name;

    config.settings = settingsPatches;
    // The built-in settings go in front, so that the patches come after them and win. A file that
    // cannot be read counts as an empty object.
    config.settings.insert(config.settings.begin(), engine::ReadFile(assetFolder + "/settings.json").value_or("{}"));
    config.onLaunch = ChooseServices;
    return config;
}

}  // namespace app
