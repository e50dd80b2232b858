#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/host/settings.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "support/ads.h"
#include "support/kernel_test.h"

namespace sdk {

/// The game's kernel with its ad service, its working network and the local ads and consent services.
class ServingAds : public support::KernelTest {
protected:
    [[nodiscard]] static AdsManager& Ads() { return *Kernel::Resolve<AdsManager>(); }
    [[nodiscard]] static AdsInstanceAdmob& Network() { return *Ads().Object().Get<AdsInstanceAdmob>(); }

    /// Launches with exactly these remote members, over no time gap, and waits until every format has had time to load.
    void Start(const std::string& remoteMembers = {}) {
        Quit();
        const auto earlierSettings = settings;
        SetRemoteValues(R"({"interstitial_time_gap":0,"ads_on_focus_time_gap":0,"turn_off_focus_ads":false})");
        SetRemoteValues("{" + remoteMembers + "}");
        LaunchWithEmptyStore();
        settings = earlierSettings;
        Wait(8);
    }

    /// Nothing is left of earlier launches: no cached remote value, no consent and no line of the log.
    void LaunchWithEmptyStore(const std::function<void(Kernel&)>& adjust = {}) {
        Quit();
        host.log.clear();
        beforeScene = Prefs::DeleteAll;
        LaunchKernel(adjust);
        beforeScene = nullptr;
    }

    /// Switches "failToLoad" or "failToShow" of a format.
    static void SetFailing(std::string_view failure, std::string_view format, bool fails = true) {
        Settings::Patch(fmt::format(R"({{"ads":{{"{}":{{"{}":{}}}}}}})", failure, format, fails));
    }

    void SeeInterstitial() {
        ASSERT_TRUE(Ads().ShowInterstitial("Test"));
        ASSERT_TRUE(support::CloseAd(*this));
    }

    void GoAway(double seconds) {
        SetFocus(false);
        host.Advance(seconds);
        SetFocus(true);
    }

    /// A remote member that is a per-level table.
    [[nodiscard]] static std::string Table(std::string_view key, std::string_view rows) {
        return fmt::format(R"("by_level_condition_{}":{{"data":[{}]}})", key, rows);
    }

    int rewards = 0;
};

}  // namespace sdk
