#pragma once

/// The two on-screen consoles.

#include "sdk/tools/consoles/console_base.h"

namespace sdk {

/// Shows its own last lines, newest first, and among them one for each analytics record posted.
class OnScreenDebugLog final : public ConsoleBase {
public:
    static constexpr std::size_t kMaxLines = 31;

    /// The one created last; null when there is none.
    [[nodiscard]] static OnScreenDebugLog* Instance();
    /// Also writes to the SDK log. The line is kept only while a console exists.
    static void Log(std::string_view message);
    static void Clear(std::string_view message = {});
    /// Opens a closed console and closes an open one.
    static void Show();

private:
    void OnCreate() override;
    [[nodiscard]] std::string JoinedLines() const override;
    void ClearLines() override;
    void LayOutOwnButtons() override;
};

/// Shows the SDK log's stored lines, oldest first.
class OnScreenDebugLogForUIDebugLog final : public ConsoleBase {
public:
    /// The one created last; null when there is none.
    [[nodiscard]] static OnScreenDebugLogForUIDebugLog* Instance();
    // These do nothing without a console.
    static void Clear(std::string_view message = {});
    static void Show();

private:
    void OnCreate() override;
    [[nodiscard]] std::string JoinedLines() const override;
    void ClearLines() override;
};

}  // namespace sdk
