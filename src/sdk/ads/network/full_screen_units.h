#pragma once

/// The full-screen formats of the working network. Their requests and retries wait in real time.

#include <memory>

#include "engine/core/static.h"
#include "sdk/ads/network/ad_unit.h"

namespace sdk {

/// The cycle that the three formats share. An ad on screen is left alone until it has closed or failed, since its
/// reward and the game's clock depend on its reports; the request that follows either then replaces it.
class FullScreenUnit : public AdUnit {
public:
    [[nodiscard]] bool CanShow() const { return ad_ && ad_->CanShow(); }
    /// From the call that shows the ad until it has closed or failed.
    [[nodiscard]] bool IsOnScreen() const { return onScreen_; }
    /// False when no ad can show.
    bool Show();
    /// Drops the ad, so that the format starts afresh with its next request.
    void Reset();
    /// At a quit: hands out now the reward that the ad shown has earned and whose report has not come, since no frame
    /// will bring it. The report, should it come after all, then hands out nothing.
    void HandOverEarnedReward();

protected:
    /// `openFlag` is the ad service's flag that stays set for some seconds after an ad of this format.
    FullScreenUnit(AdsInstanceAdmob& network, const AdUnitTraits& traits, Static<bool>& openFlag)
        : AdUnit(network, traits), openFlag_(openFlag) {}

    virtual void OnRequestDue() {}
    virtual void OnLoaded() = 0;
    virtual void OnOpened() = 0;
    virtual void OnRewardEarned() {}
    virtual void OnClosed() = 0;
    virtual void OnFailedToShow(const Error& error) = 0;
    /// When the open flag is cleared, some seconds after the ad has closed.
    virtual void OnOpenFlagCleared() {}

    void DropAd() final;
    void SendOpenFail(const Error& error) const;
    [[nodiscard]] bool HasResponse() const { return ad_ && ad_->Response(); }
    enum class Ending { Closed, FailedToShow };
    /// Asks for the next ad, and has the open flag cleared in a while. That follows a failed show too, since the show
    /// has stopped the clearing that an earlier ad of the format had started.
    void FinishCycle(Ending ending);

private:
    Routine IeRequest(double seconds) final;
    void Request();
    void OnLoadResult(std::shared_ptr<platform::FullScreenAd> ad, const Error& error);
    Routine ClearOpenFlag(Ending ending);

    Static<bool>& openFlag_;
    std::shared_ptr<platform::FullScreenAd> ad_;
    RoutineHandle clearingFlag_;
    bool onScreen_ = false;
    /// Of the ad shown last.
    bool rewardHandedOut_ = false;
};

class InterstitialUnit final : public FullScreenUnit {
public:
    explicit InterstitialUnit(AdsInstanceAdmob& network);

private:
    void OnRequestDue() override;
    void OnLoaded() override;
    void LogLoadFailure(const Error& error, int retryDelay) const override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFailedToShow(const Error& error) override;
};

class RewardedUnit final : public FullScreenUnit {
public:
    explicit RewardedUnit(AdsInstanceAdmob& network);

private:
    void OnLoaded() override;
    void OnOpened() override;
    void OnRewardEarned() override;
    void OnClosed() override;
    void OnFailedToShow(const Error& error) override;
};

class AppOpenUnit final : public FullScreenUnit {
public:
    explicit AppOpenUnit(AdsInstanceAdmob& network);

    /// For an ads service that reports when the ad has led out of the app. The present one does not.
    static void OnLeavingApplication();

private:
    void OnLoaded() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFailedToShow(const Error& error) override;
    void OnOpenFlagCleared() override;
};

}  // namespace sdk
