#pragma once

#include "engine/core/static.h"
#include "sdk/prelude.h"

namespace sdk {

/// The switches of QA. Each starts at false or 0.
struct TestingSettings {
    static inline Static<bool> TurnOffBanner;
    static inline Static<bool> TurnOffOnFocusAds;
    static inline Static<bool> SkipRewarded;
    static inline Static<bool> InternetConnected;
    static inline Static<bool> DebugBreak;
    static inline Static<bool> DebugBreak1;
    static inline Static<int> EpochDayAdd;
    static inline Static<int> Param1;
    /// Silences `UIDebugLog::Log0` from 1, `Log1` from 2 and `Log2` from 3.
    static inline Static<int> DebugLevel;
    static inline Static<bool> CopyPaste;
    static inline Static<bool> DrawPointMap;
    static inline Static<bool> UiLogEnable;
    static inline Static<bool> AlwaysNewDay;
};

}  // namespace sdk
