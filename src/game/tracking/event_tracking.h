#pragma once

#include <string>

namespace game {

/// The game's analytics and attribution events about levels. Without a kernel nothing is sent, and with
/// `GameDefine::UNLOCK_ALL_LEVELS` only the current level and the screen views.
class EventTracking {
public:
    static void SetCurrentLevel(int level);
    static void LogEventGameStart(int level);
    /// These two send a milestone, for the levels that have one.
    static void LogLevelFirebase(int level);
    static void LogLevelAppFlyer(int level);
    /// Tells attribution of a win, for the few early levels that it follows.
    static void LogLevelWinAppFlyer(int level);

    /// These two also reset the booster count and the board's play timer.
    static void LogEventGameWin(int level, int useBoosterCount);
    static void LogEventGameLose(int level, int useBoosterCount, const std::string& lose_cause);
    static void LogEventLevelUp(int level);

    static void LogEventUseBooster(int level, const std::string& name);
    static void LogEventClickIconShortcut(const std::string& shortcutName);
    static void LogEventShowRate(const std::string& action, const std::string& popupRatingOpenBy);
    static void LogEventTutorialStart(const std::string& phase);
    static void LogEventTutorialFinish(const std::string& phase);
    static void LogEventShowShop(const std::string& action);
    static void LogEventEarnCoin(const std::string& placement, int value);
    static void LogEventSpendCoin(const std::string& item, int value, const std::string& type);
    static void LogEventAppflyer(const std::string& event_name);
    static void LogEventAppflyerShowInter(const std::string& placement);
    /// An empty class stands for the screen's name.
    static void SetScreenView(const std::string& screenName, const std::string& screenClass = {});
};

}  // namespace game
