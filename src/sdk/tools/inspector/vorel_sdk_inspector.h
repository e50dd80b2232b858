#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/routine.h"
#include "sdk/tools/inspector/lib_required_data.h"

namespace sdk {

class LoadingIndicatorWithoutComponent;

/// The fingerprints of a signing certificate, as hexadecimal bytes joined by ":".
struct SignatureInfo {
    std::string sha1;
    std::string sha256;
};

/// Checks that the app is wired to its outside services: the analytics project, the manifest, and the libraries of a
/// list that it downloads. Whatever cannot be proven fails.
class VorelSdkInspector {
public:
    using Results = std::vector<LibRequiredDataValidateResult>;
    /// Gets none when the list of libraries could not be understood, which has been logged by then.
    using Completion = std::function<void(const std::optional<Results>&)>;

    [[nodiscard]] static VorelSdkInspector& GetInstance();

    /// Runs the checks over the next frames. Runs may overlap.
    void Validate(Completion onDone);
    /// Validates, and writes the results to the log.
    void LogValidate();
    /// Validates behind a spinner, and shows the results over the screen.
    void ShowInfo();
    static void HideLoadingIndicator(LoadingIndicatorWithoutComponent& loading);

    static void LogInfo(std::string_view message);
    [[nodiscard]] static std::vector<SignatureInfo> GetSignatureInfos();
    [[nodiscard]] static int GetAndroidApiLevel();

private:
    Routine RunChecks(Completion onDone);

    /// Empty until a download has been parsed.
    std::vector<LibRequiredData> requiredData_;
};

}  // namespace sdk
