#pragma once

namespace sdk {

struct VorelLogLevelStart;
struct VorelLogShowInterstitial;

/// The milestones: events that an install sends once, to analytics and attribution, on reaching a level or a count
/// that the remote configuration lists.
class VorelLogRecursive {
public:
    static void Log(const VorelLogLevelStart& levelStart);
    /// These two count one more ad.
    static void Log(const VorelLogShowInterstitial& interstitialLog);
    static void LogPaidAd();
};

}  // namespace sdk
