#pragma once

#include <optional>

#include "engine/time/calendar.h"
#include "sdk/prelude.h"

namespace sdk {

/// Meters the full-screen ad on screen, by the local clock.
class AdDurationTracker {
public:
    /// Times are in whole seconds.
    struct AdMetrics {
        int AdDuration = 0;
        int AdClickCount = 0;
        /// From the show to the first click.
        std::optional<int> AdClickTime;
        /// The length of the last absence from the app.
        std::optional<int> AdBounceBackTime;

        bool operator==(const AdMetrics&) const = default;
    };

    [[nodiscard]] static AdDurationTracker& Instance();

    /// Starts the meter afresh.
    void OnAdShowedFullScreenContent();
    void OnUserClickedAd();
    void OnUserLeavesApp();
    void OnUserReturnsToApp();
    /// Reads the meter without resetting it. Time spent outside the app is not part of the duration.
    [[nodiscard]] AdMetrics OnAdDismissedFullScreenContent();

private:
    double leaveDuration_ = 0;
    int numberOfClicks_ = 0;
    std::optional<DateTime> adShowedTime_;
    std::optional<DateTime> adDismissedTime_;
    std::optional<int> adClickedTime_;
    std::optional<int> adBounceBackTime_;
    std::optional<DateTime> userLeaveTime_;
    std::optional<DateTime> userReturnTime_;
};

[[nodiscard]] double SecondsBetween(const DateTime& from, const DateTime& to);

}  // namespace sdk
