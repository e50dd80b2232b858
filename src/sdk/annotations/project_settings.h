#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "sdk/prelude.h"

namespace engine {
class JsonFields;
}

namespace sdk {

/// What an authoring editor keeps about the project.
struct ProjectSettings {
    static constexpr const char* kUnconfigured = "sample_project";

    /// Takes the password from the environment variable TWINPATH_KEYSTORE_PASSWORD, when it is set.
    ProjectSettings();

    [[nodiscard]] bool IsNotCurrent() const { return projectSku == kUnconfigured; }
    /// Writes Assets/ProjectSettings.json under `projectFolder`. False, with a logged error, when it cannot.
    bool SaveProjectSettings(const std::string& projectFolder = ".") const;
    // Only an editor has an answer to these two.
    [[nodiscard]] static std::optional<ProjectSettings> LoadProjectSettings() { return std::nullopt; }
    [[nodiscard]] static std::string GetKey(std::string_view /*enumName*/, int /*key*/) { return {}; }
    /// Only enumerations can be found. Null when that namespace has none of that name.
    [[nodiscard]] static const EnumInfo* GetType(std::string_view nameSpace, std::string_view className);

    /// Leaves the password out.
    void Describe(JsonFields& field);

    std::string projectSku = kUnconfigured;
    std::string startSceneName = "Main";
    std::string levelEditorSceneName = "LevelEditor";
    std::string nameSpace = "sdk";
    /// The unconfigured marker too, until the environment gives one.
    std::string keystorePassword = kUnconfigured;
    std::string folder1 = "assets";
    std::string folder2 = "assets";
};

}  // namespace sdk
