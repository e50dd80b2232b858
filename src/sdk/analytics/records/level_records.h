#pragma once

/// The records of playing: levels, boosters, scores, tutorials and level packs.

#include <array>

#include "engine/core/enum_names.h"
#include "sdk/analytics/integer_serializable_dictionary2.h"
#include "sdk/analytics/parameter_value_retriever.h"
#include "sdk/analytics/records/record_bases.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {

struct VorelLogLevelStartEndBase : VorelLogBasicMode {
    std::string continue_with;
    int continue_times = 0;
    std::string map_id;

    Parameters BaseLogs() const override;

    /// The stored level and mode that analytics knows as current.
    static int UserPropertyLevel() { return DummyLogParameterValueRetriever::UserPropertyLevel(); }
    static void SetUserPropertyLevel(int value) { DummyLogParameterValueRetriever::SetUserPropertyLevel(value); }
    static std::string UserPropertyMode() { return DummyLogParameterValueRetriever::UserPropertyMode(); }
    static void SetUserPropertyMode(const std::string& value) {
        DummyLogParameterValueRetriever::SetUserPropertyMode(value);
    }

protected:
    /// "12", or "12.2" in a later phase. A phase that is not set becomes 1.
    std::string SetUserPropertyLevel() override;

    /// How often each level has been started anew.
    static IntegerSerializableDictionary2& logDict();
};

NAMED_ENUM(StartLevelType, New, Revive, NextPhase);

/// When it is sent, it counts a new start and sets the user properties "level" and "mode".
struct VorelLogLevelStart final : Record<VorelLogLevelStart, VorelLogLevelStartEndBase> {
    /// The first start of each of these levels in the classic mode also carries the lifetime values.
    static constexpr std::array LevelLog{4, 6, 10, 15, 20, 30, 40, 50};

    bool setUserProperty = true;
    bool is_first_play = false;
    StartLevelType start_level_type = StartLevelType::New;

    std::string EventName() const override { return "level_start"; }
    Parameters GetParameters() const override;
    void Post(bool logAf = false, int debugLog = 0) override;

private:
    void OnSending() override;

    bool carriesLifetimeValues_ = false;
};

struct VorelLogLevelEnd final : Record<VorelLogLevelEnd, VorelLogLevelStartEndBase> {
    VorelLogLevelEnd() = default;
    VorelLogLevelEnd(int level, int phase, int play_time, bool success, bool is_first_play,
                     std::string mode = kClassicMode);

    int use_booster_count = 0, play_time = 0, move_count = 0;
    bool is_first_play = false, success = false;
    std::string lose_cause;
    int score = kUnset, highest_score = kUnset;

    /// The boosters of the last attempt, if it failed. The attempt that continues it reports them.
    static inline Static<int> prevUseBoosterCount;

    std::string EventName() const override { return "level_end"; }
    Parameters GetParameters() const override;

private:
    void OnSending() override;

    int boostersBeforeContinue_ = 0;
};

struct VorelLogLevelUp final : Record<VorelLogLevelUp, VorelLogBasic> {
    std::string character;

    std::string EventName() const override { return "level_up"; }
    Parameters GetParameters() const override { return With({WhenSet("character", character)}); }
};

struct VorelLogUseBooster final : Record<VorelLogUseBooster, VorelLogBasicMode> {
    std::string name, placement, location, screen;

    std::string EventName() const override { return "use_booster"; }
    Parameters GetParameters() const override {
        return With({{"name", name}, {"placement", placement}, {"location", location}, {"screen", screen}});
    }
};

/// This record and the next two send the level twice: as text, and as a number.
struct VorelLogPostScore final : Record<VorelLogPostScore, VorelLogBasicMode> {
    int score = 0;

    std::string EventName() const override { return "post_score"; }
    Parameters GetParameters() const override {
        return With({{"score", score}, {"level", level}, WhenSet("mode", mode)});
    }
};

struct VorelLogStartFeature final : Record<VorelLogStartFeature, VorelLogBasicMode> {
    int start_count = 0;

    std::string EventName() const override { return "level_start_feature"; }
    Parameters GetParameters() const override { return With({{"level", level}, {"start_count", start_count}}); }
};

struct VorelLogEndFeature final : Record<VorelLogEndFeature, VorelLogBasicMode> {
    bool success = false;
    int start_count = 0;

    std::string EventName() const override { return "level_end_feature"; }
    Parameters GetParameters() const override {
        return With({{"level", level}, {"start_count", start_count}, {"success", BoolText(success)}});
    }
};

struct TutorialLog : VorelLogBasic {
    TutorialLog() = default;
    TutorialLog(std::string placementValue, int stepValue) : placement(std::move(placementValue)), step(stepValue) {}

    std::string placement;
    int step = 0;
    std::string location, screen;

    Parameters GetParameters() const override {
        return With({{"placement", placement}, {"step", step}, {"location", location}, {"screen", screen}});
    }
};

struct VorelLogTutorialBegin final : Record<VorelLogTutorialBegin, TutorialLog> {
    using Record::Record;
    std::string EventName() const override { return "tutorial_begin"; }
};

struct VorelLogTutorialComplete final : Record<VorelLogTutorialComplete, TutorialLog> {
    using Record::Record;
    std::string EventName() const override { return "tutorial_complete"; }
};

struct VorelLogDownloadLevelData final : Record<VorelLogDownloadLevelData> {
    std::string phase, map_id;

    std::string EventName() const override { return "download_level_data"; }
    Parameters GetParameters() const override { return {{"phase", phase}, {"map_id", map_id}}; }
};

}  // namespace sdk
