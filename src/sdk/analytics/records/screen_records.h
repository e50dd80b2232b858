/*
 * Turns plain fields into event parameters: GetParameters() passes them to With(), which puts the
 * level, the phase and, for records built on VorelLogBasicMode, the mode in front. Sending a
 * VorelLogScreenView leaves the screen beneath it in two shared statics, and a later
 * VorelLogLastScreenView reads them back, so the order of those two matters. Records that differ
 * just in their event name share a base that lists the parameters, such as DurationLog. An empty
 * text is still sent unless it goes through WhenSet().
 */
#pragma once

/// The records of screens, of the time spent on them, and of leaving the app and coming back.

#include <array>
#include <cstdint>

#include "engine/core/enum_names.h"
#include "sdk/analytics/records/record_bases.h"

namespace sdk {

/// Sets the user property "last_screen" when it is sent, and notes the screen that lies under this one.
struct VorelLogScreenView final : Record<VorelLogScreenView, VorelLogBasic> {
    // `lastPlacement` is not a parameter of its own. Leaving it empty clears `LastScreen` on
    // sending, so a later VorelLogLastScreenView posts nothing.
    std::string screen_name, screen_class, location, placement, lastPlacement;

    /// "location:screen:lastPlacement" of the last view; both are empty when that had no `lastPlacement`.
    static inline Static<std::string> LastScreen, LastScreenClass;

    std::string EventName() const override { return "screen_view"; }
    Parameters GetParameters() const override {
        return With({{"screen_name", FullName(placement)},
                     {"placement", placement},
                     {"location", location},
                     {"screen", screen_name},
                     WhenSet("screen_class", screen_class)});
    }

private:
    void OnSending() override;
    // Both colons stay even when a part is empty. VorelLogLastScreenView::GetParameters() splits
    // the text at them, so the two must change together.
    std::string FullName(const std::string& place) const { return location + ":" + screen_name + ":" + place; }
};

/// The return to `VorelLogScreenView::LastScreen`. Posting does nothing while that is empty.
struct VorelLogLastScreenView final : Record<VorelLogLastScreenView, VorelLogBasic> {
    // The same event name as VorelLogScreenView, so a return counts as one more view.
    std::string EventName() const override { return "screen_view"; }
    Parameters GetParameters() const override;
    void Post(bool logAf = false, int debugLog = 0) override;

private:
    void OnSending() override;
};

struct VorelLogShowUi final : Record<VorelLogShowUi, VorelLogBasicMode> {
    std::string placement, action, open_by, name, location, screen;
    /// Not sent.
    std::string ui_name, ui_type, ui_class;

    std::string EventName() const override { return "show_ui"; }
    Parameters GetParameters() const override {
        return With({{"placement", placement},
                     {"action", action},
                     {"open_by", open_by},
                     {"name", name},
                     {"location", location},
                     {"screen", screen}});
    }
};

struct VorelLogClickIconShortcut final : Record<VorelLogClickIconShortcut, VorelLogBasicMode> {
    // Inside the initializer, `shortcut` in std::move() is the argument, not the member.
    // `explicit` keeps a plain string from turning into a record by itself.
    explicit VorelLogClickIconShortcut(std::string shortcut = {}) : shortcut(std::move(shortcut)) {}

    std::string shortcut, placement, location, screen;

    std::string EventName() const override { return "click_icon_shortcut"; }
    Parameters GetParameters() const override {
        return With({{"shortcut", shortcut}, {"placement", placement}, {"location", location}, {"screen", screen}});
    }
};

struct VorelLogShowRate final : Record<VorelLogShowRate, VorelLogBasicMode> {
    NAMED_MEMBER_ENUM(ShowRateOpenBy, user, automatic);
    // The order is the index into `convert`, so a new action needs its text at the same position
    // there: star_5 has index 4 and gives "5_star". The names differ from the texts because an
    // identifier cannot start with a digit.
    NAMED_MEMBER_ENUM(ShowRateAction, open, star_0, rate_now, other_star, star_5, star_4, close);
    /// What is sent for each action.
    static constexpr std::array convert{"open", "0_star", "rate_now", "other_star", "5_star", "4_star", "close"};

    ShowRateOpenBy open_by = ShowRateOpenBy::user;
    ShowRateAction action = ShowRateAction::open;

    std::string EventName() const override { return "show_rate"; }
    Parameters GetParameters() const override {
        // `auto` is a C++ keyword and cannot be an enumerator, so the text for `automatic` is
        // chosen here. at() throws for an action that has no entry in `convert`.
        return With({{"open_by", open_by == ShowRateOpenBy::user ? "user" : "auto"},
                     {"action", convert.at(static_cast<std::size_t>(action))}});
    }
};

struct VorelLogSpentTime final : Record<VorelLogSpentTime, VorelLogBasic> {
    std::string type, name, placement;
    // Cast to float when it is sent. A float holds every whole number up to 16,777,216, which is a
    // little over four and a half hours.
    std::int64_t time_msec = 0;
    std::string location, screen;

    std::string EventName() const override { return "app_spent_time"; }
    Parameters GetParameters() const override {
        return With({{"type", type},
                     {"name", name},
                     {"placement", placement},
                     {"time_msec", static_cast<float>(time_msec)},
                     {"location", location},
                     {"screen", screen}});
    }
};

// A record built on this adds just its event name. The time is sent as a whole number, with no
// cast to float.
struct DurationLog : VorelLogBasicMode {
    std::string placement;
    int millisecond = 0;
    std::string location, screen;

    Parameters GetParameters() const override {
        return With(
            {{"placement", placement}, {"millisecond", millisecond}, {"location", location}, {"screen", screen}});
    }
};

// Shares its event name with VorelLogSpentTime but not its parameters: this one sends
// `millisecond` instead of `time_msec`, adds the mode, and has no type or name.
struct VorelAppSpentTime final : Record<VorelAppSpentTime, DurationLog> {
    std::string EventName() const override { return "app_spent_time"; }
};

struct VorelCompleteSceneTime final : Record<VorelCompleteSceneTime, DurationLog> {
    std::string EventName() const override { return "complete_scene_time"; }
};

// The four records below send the same parameters, so the event name alone tells a suspend from a
// resume and the app from a level.
struct InterruptionLog : VorelLogBasicMode {
    std::string firebase_screen;

    Parameters GetParameters() const override { return With({{"firebase_screen", firebase_screen}}); }
};

struct VorelLogAppSuspend final : Record<VorelLogAppSuspend, InterruptionLog> {
    std::string EventName() const override { return "app_suspend"; }
};

struct VorelLogAppResume final : Record<VorelLogAppResume, InterruptionLog> {
    std::string EventName() const override { return "app_resume"; }
};

struct VorelLogLevelSuspend final : Record<VorelLogLevelSuspend, InterruptionLog> {
    std::string EventName() const override { return "level_suspend"; }
};

struct VorelLogLevelResume final : Record<VorelLogLevelResume, InterruptionLog> {
    std::string EventName() const override { return "level_resume"; }
};

}  // namespace sdk
