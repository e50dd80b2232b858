/*
 * Turns game moments into named events for two services: Send passes them to analytics and
 * SendToAttribution to attribution, and both drop the event when muted or when their controller is
 * not resolved. The milestone methods first look the level up in a list from GameDefine. A win or
 * a loss also closes the level's counters, whose play time goes into the level_end event, and a
 * win then sends level_up. SetCurrentLevel and SetScreenView reach the controller directly, so
 * muting does not stop them.
 */
#include "game/tracking/event_tracking.h"

#include <algorithm>
#include <climits>
#include <span>

#include "engine/core/log.h"
#include "game/board/controller_level.h"
#include "game/data/game_define.h"
#include "game/data/player_data.h"
#include "game/tracking/screen_events.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "sdk/kernel/kernel.h"

namespace game {
namespace {

using sdk::EventNameEnum;
using sdk::FireBaseController;
using sdk::Kernel;

// What is played with every level unlocked would spoil the statistics.
constexpr bool kMuted = GameDefine::UNLOCK_ALL_LEVELS;

void Send(const sdk::AnalyticsName& name, const sdk::LogParameters& parameters) {
    if (kMuted) return;
    if (auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->LogEvent(name, parameters);
}

void SendToAttribution(const std::string& name, const platform::EventValues& values = {}) {
    if (kMuted) return;
    if (auto* attribution = Kernel::Resolve<sdk::AppFlyerController>()) attribution->SendEvent(name, values);
}

// Gives the level as text, so 12 becomes "12". The level_up event sends the same key as a number,
// so the two forms are not interchangeable.
sdk::LogParameter LevelAsText(int level) {
    return {"level", std::to_string(level)};
}

// The mute is tested here as well because LogLevelFirebase sends through TrackEvent, which
// bypasses the Send above and knows nothing of kMuted.
bool HasMilestone(std::span<const int> milestones, int level) {
    return !kMuted && std::ranges::find(milestones, level) != milestones.end();
}

/// Resets the level's counters, and returns the whole seconds it was played.
int CloseLevelCounters() {
    PlayerData* player = PlayerData::Instance();
    // Without a player there is no time to read, so the answer is 0 and the board's timer keeps
    // its value.
    if (!player) return 0;
    // The clamp comes before the cast, since a double outside the range of int has no defined
    // conversion. 61.9 gives 61, and a negative time gives 0.
    const int seconds = static_cast<int>(std::clamp<double>(player->PlayTime(), 0, INT_MAX));
    player->SetUseBoosterCount(0);
    // Must follow the reading of the play time above. The board may be gone already, and then only
    // the booster count is reset.
    if (auto* board = ControllerLevel::Instance()) board->SetPlayTimer(0);
    return seconds;
}

}  // namespace

void EventTracking::SetCurrentLevel(int level) {
    if (auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->SetUserLevel(level);
}

void EventTracking::LogEventGameStart(int level) {
    Send(EventNameEnum::level_start, {LevelAsText(level)});
}

void EventTracking::LogLevelFirebase(int level) {
    // Level 7, if it is listed, goes out as "start_level_007".
    if (HasMilestone(GameDefine::LOG_LEVELS_FB, level)) TrackEvent("start_" + LevelName(level));
}

void EventTracking::LogLevelAppFlyer(int level) {
    if (HasMilestone(GameDefine::LOG_LEVELS_AF, level)) SendToAttribution("start_" + LevelName(level));
}

void EventTracking::LogLevelWinAppFlyer(int level) {
    if (!HasMilestone(GameDefine::LOG_WINS_AF, level)) return;
    // The number is not padded here, unlike in LevelName: level 7 gives "level_7" with the value
    // "7".
    SendToAttribution(fmt::format("level_{}", level), {{"level_value", std::to_string(level)}});
}

void EventTracking::LogEventGameWin(int level, int useBoosterCount) {
    // Leaves before the counters are closed, so when muted neither the booster count nor the play
    // timer is reset here.
    if (kMuted) return;
    const int seconds = CloseLevelCounters();
    Log::Info("LogEventGameWin_{}", seconds);
    // useBoosterCount is a copy held by this call, so the reset in CloseLevelCounters does not
    // change what is sent.
    Send(EventNameEnum::level_end,
         {LevelAsText(level), {"use_booster_count", useBoosterCount}, {"play_time", seconds}, {"success", "true"}});
    LogEventLevelUp(level);
}

// Closes the counters as a win does, but adds the cause and sends no level_up.
void EventTracking::LogEventGameLose(int level, int useBoosterCount, const std::string& lose_cause) {
    if (kMuted) return;
    const int seconds = CloseLevelCounters();
    Send(EventNameEnum::level_end, {LevelAsText(level),
                                    {"use_booster_count", useBoosterCount},
                                    {"lose_cause", lose_cause},
                                    {"play_time", seconds},
                                    {"success", "false"}});
}

void EventTracking::LogEventLevelUp(int level) {
    // LogEventGameWin returns earlier when muted, so only a direct call gets here; the log line
    // then stands in for the event that Send drops.
    if (kMuted) Log::Info("level_up: {}", level);
    Send(EventNameEnum::level_up, {{"level", level}, {"character", "user"}});
}

void EventTracking::LogEventUseBooster(int level, const std::string& name) {
    Send(EventNameEnum::use_booster, {LevelAsText(level), {"name", name}});
}

void EventTracking::LogEventClickIconShortcut(const std::string& shortcutName) {
    Send(EventNameEnum::click_icon_shortcut, {{"shortcut", shortcutName}});
}

void EventTracking::LogEventShowRate(const std::string& action, const std::string& popupRatingOpenBy) {
    Send(EventNameEnum::show_rate, {{"open_by", popupRatingOpenBy}, {"action", action}});
}

void EventTracking::LogEventTutorialStart(const std::string& phase) {
    Send(EventNameEnum::tutorial_begin, {{"placement", phase}});
}

void EventTracking::LogEventTutorialFinish(const std::string& phase) {
    Send(EventNameEnum::tutorial_complete, {{"placement", phase}});
}

void EventTracking::LogEventShowShop(const std::string& action) {
    Send("show_shop", {{"action", action}});
}

void EventTracking::LogEventEarnCoin(const std::string& /*placement*/, int value) {
    Send(EventNameEnum::earn_virtual_currency,
         {{"virtual_currency_name", "coin"}, {"value", value}, {"placement", "reward_shop"}});
}

void EventTracking::LogEventSpendCoin(const std::string& item, int value, const std::string& type) {
    Send(EventNameEnum::spend_virtual_currency, {{"virtual_currency_name", "coin"},
                                                 {"value", value},
                                                 {"placement", "shop"},
                                                 {"item_id", item},
                                                 {"item_type", type}});
}

void EventTracking::LogEventAppflyer(const std::string& event_name) {
    SendToAttribution(event_name);
}

void EventTracking::LogEventAppflyerShowInter(const std::string& placement) {
    SendToAttribution("show_interstitial", {{"placement", placement}});
}

void EventTracking::SetScreenView(const std::string& screenName, const std::string& screenClass) {
    auto* analytics = Kernel::Resolve<FireBaseController>();
    if (!analytics) return;
    analytics->SetScreenView(screenName, screenClass.empty() ? screenName : screenClass);
    // The property holds the screen's name even when a separate class is given.
    analytics->SetUserProperty(sdk::UserPropertyName::last_screen, screenName);
}

}  // namespace game
