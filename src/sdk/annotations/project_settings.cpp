/*
 * Holds an editor's project settings, writes them as JSON and resolves enumerations for it. The
 * keystore password comes from the environment and is not among the fields described for the file.
 */
#include "sdk/annotations/project_settings.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/json_record.h"
#include "engine/storage/resources.h"
#include "sdk/annotations/enum_list.h"

namespace sdk {

ProjectSettings::ProjectSettings() {
    // An unset variable keeps the unconfigured marker; one set to an empty text replaces it with
    // an empty password.
    if (const char* password = std::getenv("TWINPATH_KEYSTORE_PASSWORD")) keystorePassword = password;
}

void ProjectSettings::Describe(JsonFields& field) {
    field("projectSku", projectSku)("startSceneName", startSceneName)("levelEditorSceneName", levelEditorSceneName);
    field("nameSpace", nameSpace)("folder1", folder1)("folder2", folder2);
}

bool ProjectSettings::SaveProjectSettings(const std::string& projectFolder) const {
    const std::string file = projectFolder + "/Assets/ProjectSettings.json";
    std::string reason;
    const bool saved = WriteFile(file, ToJson(*this), &reason);
    if (!saved) Log::Error("Cannot write {}: {}", file, reason);
    return saved;
}

const EnumInfo* ProjectSettings::GetType(std::string_view nameSpace, std::string_view className) {
    // The two arguments swap places here, since the lookup takes the name first.
    return FindEnumeration(className, nameSpace);
}

}  // namespace sdk
