#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

/// The channel of a line.
NAMED_ENUM(LogType, Bypass, Ads, Service, PopupAndScreen);

/// How the SDK's log lines and most of its events spell a boolean.
[[nodiscard]] constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// The SDK's log, and the panel that shows its last lines. While there is no panel, forced `Service` lines are kept
/// for a later one.
class UIDebugLog final : public Component {
public:
    static constexpr std::size_t DefaultMaxLengthOfLog = 50;

    static void Log(std::string_view log, bool force = false, LogType logType = LogType::Service);
    /// `Log`, unless `TestingSettings::DebugLevel` is above the digit.
    static void Log0(std::string_view log, bool force = false, LogType logType = LogType::Service);
    static void Log1(std::string_view log, bool force = false, LogType logType = LogType::Service);
    static void Log2(std::string_view log, bool force = false, LogType logType = LogType::Service);
    /// These two leave the engine log out.
    static void LogWarning(std::string_view log, bool force = false, LogType logType = LogType::Service);
    static void LogError(std::string_view log, bool force = false, LogType logType = LogType::Service);

    /// Oldest first, unfiltered.
    [[nodiscard]] static std::vector<std::string> GetLogs();
    static void Clear();

    Ref<Text> txt;
    Ref<Button> close;
    bool deactivateOnStart = false;
    int maxLog = 5;
    /// The channels shown. The next three lists have one entry for each.
    std::vector<LogType> acceptedLogs;
    std::vector<Color> colors;
    std::vector<Ref<Image>> filterImgs;
    std::vector<Ref<Button>> filterToggle;
    Ref<Button> deleteLog;

private:
    static void Store(std::string_view log, bool force, LogType logType);

    void OnCreate() override;
    void AddLine(std::string line, LogType logType);
    void ToggleFilter(std::size_t index);
    void Recolor();
    void Redraw();

    // One entry for each channel: whether it is filtered out, its colour then, and the prefix of its lines.
    std::vector<bool> unenable_;
    std::vector<Color> inactiveColors_;
    std::vector<std::string> colorTags_;
};

}  // namespace sdk
