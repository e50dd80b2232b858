/*
 * Passes log lines to a panel on screen, or keeps some of them until a panel exists. The static
 * calls end in Store(), which chooses between the panel's AddLine() and the shared list. The panel
 * builds its text from that list in Redraw(), so lines that a filter hides stay stored and come
 * back when it is switched on again.
 */
#include "sdk/log/ui_debug_log.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"
#include "sdk/log/testing_settings.h"

namespace sdk {
namespace {

struct LogData {
    /// Which of the panel's channel filters hides the line.
    std::size_t TypeIndex = 0;
    std::string Mess;
};

// Lines buffered without a panel obey its second filter, whichever channel that filter stands for.
constexpr std::size_t kBufferedTypeIndex = 1;
constexpr Color kFilteredOutShade{0.5f, 0.5f, 0.5f, 1};

Static<Ref<UIDebugLog>> instance;
// Shared by the panel and the buffer, so that a panel shows what was buffered before it.
Static<std::vector<LogData>> Logs;

void Append(LogData line, std::size_t capacity) {
    Logs->push_back(std::move(line));
    // Lines leave from the front, which keeps the list oldest first for GetLogs() and Redraw().
    if (Logs->size() > capacity) Logs->erase(Logs->begin());
}

std::string ColorTag(Color color, LogType channel) {
    // Clamping keeps each component to two hexadecimal digits, as the tag needs. The fraction is
    // cut off: 0.5 gives 127, written 7F.
    const auto byte = [](float component) { return static_cast<int>(Clamp01(component) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>: ", byte(color.r), byte(color.g), byte(color.b),
                       EnumName(channel));
}

}  // namespace

void UIDebugLog::Log(std::string_view log, bool force, LogType logType) {
    engine::Log::Info("{}:Vorel {}", EnumName(logType), log);
    Store(log, force, logType);
}

void UIDebugLog::Log0(std::string_view log, bool force, LogType logType) {
    if (*TestingSettings::DebugLevel <= 0) Log(log, force, logType);
}

void UIDebugLog::Log1(std::string_view log, bool force, LogType logType) {
    if (*TestingSettings::DebugLevel <= 1) Log(log, force, logType);
}

void UIDebugLog::Log2(std::string_view log, bool force, LogType logType) {
    if (*TestingSettings::DebugLevel <= 2) Log(log, force, logType);
}

void UIDebugLog::LogWarning(std::string_view log, bool force, LogType logType) {
    Store(log, force, logType);
}

void UIDebugLog::LogError(std::string_view log, bool force, LogType logType) {
    Store(log, force, logType);
}

std::vector<std::string> UIDebugLog::GetLogs() {
    std::vector<std::string> lines;
    for (const LogData& line : *Logs) lines.push_back(line.Mess);
    return lines;
}

void UIDebugLog::Clear() {
    // This leaves the panel's text as it was, so the delete button calls Redraw() afterwards.
    Logs->clear();
}

void UIDebugLog::Store(std::string_view log, bool force, LogType logType) {
    // With a panel, force plays no part. Without one, a line needs both force and the Service
    // channel to be kept.
    if (*instance) {
        (*instance)->AddLine(std::string(log), logType);
    } else if (force && logType == LogType::Service) {
        Append({kBufferedTypeIndex, std::string(log)}, DefaultMaxLengthOfLog);
    }
}

void UIDebugLog::OnCreate() {
    *instance = this;
    if (close) close->onClick.Connect(this, [this] { Object().SetActive(false); });
    if (deleteLog) {
        deleteLog->onClick.Connect(this, [this] {
            Clear();
            Redraw();
        });
    }
    if (deactivateOnStart) Object().SetActive(false);

    // Channels without a colour of their own become white. The loops below index these lists by
    // channel, so their lengths must agree.
    colors.resize(acceptedLogs.size(), kWhite);
    unenable_.resize(acceptedLogs.size());
    for (std::size_t i = 0; i < acceptedLogs.size(); ++i) {
        colorTags_.push_back(ColorTag(colors[i], acceptedLogs[i]));
        inactiveColors_.push_back(colors[i] * kFilteredOutShade);
    }
    for (std::size_t i = 0; i < filterToggle.size(); ++i) {
        // Buttons beyond the last channel are hidden and stay unconnected.
        filterToggle[i]->Object().SetActive(i < unenable_.size());
        if (i < unenable_.size()) filterToggle[i]->onClick.Connect(this, [this, i] { ToggleFilter(i); });
    }
    // Also redraws, which brings up the lines buffered before the panel.
    Recolor();
}

// A line whose channel is not in acceptedLogs is dropped.
void UIDebugLog::AddLine(std::string line, LogType logType) {
    for (std::size_t i = 0; i < unenable_.size(); ++i) {
        if (acceptedLogs[i] != logType) continue;
        // The tag becomes part of the stored text, so GetLogs() returns it too. Buffered lines
        // have none.
        line.insert(0, colorTags_[i]);
        Append({i, line}, static_cast<std::size_t>(maxLog));
        Redraw();
    }
}

void UIDebugLog::ToggleFilter(std::size_t index) {
    unenable_[index] = !unenable_[index];
    Recolor();
}

void UIDebugLog::Recolor() {
    for (std::size_t i = 0; i < unenable_.size() && i < filterImgs.size(); ++i) {
        filterImgs[i]->color = unenable_[i] ? inactiveColors_[i] : colors[i];
    }
    Redraw();
}

void UIDebugLog::Redraw() {
    std::vector<std::string> shown;
    for (const LogData& line : *Logs) {
        // A buffered line can carry an index beyond the panel's channels. The size test then keeps
        // it visible and avoids reading past the end.
        const bool hidden = line.TypeIndex < unenable_.size() && unenable_[line.TypeIndex];
        if (!hidden) shown.push_back(line.Mess);
    }
    if (txt) txt->text = Join(shown, " \n");
}

}  // namespace sdk
