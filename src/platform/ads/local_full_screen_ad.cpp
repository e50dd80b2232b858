#include "platform/ads/local_full_screen_ad.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/host/application.h"
#include "engine/time/time.h"
#include "engine/ui/widgets.h"

namespace platform {

LocalFullScreenAd::LocalFullScreenAd(LocalMobileAds& service, AdFormat format, ResponseInfo response)
    : service_(service), format_(format), response_(std::move(response)) {}

LocalFullScreenAd::~LocalFullScreenAd() {
    if (view_) view_->Remove();
}

void LocalFullScreenAd::Show(std::function<void()> onReward) {
    if (std::exchange(used_, true)) return;
    if (const auto error = LocalMobileAds::ShowError(format_)) {
        service_.NoteState(format_, "Failed to show");
        service_.Thread().Call(events_.failedToShow, error);
        return;
    }

    onReward_ = std::move(onReward);
    view_ = HouseAdView::Open(service_.Catalog().fullScreen, service_.NextAd());
    view_->link->onClick.Connect(showing_, [this] { OnLinkClicked(); });
    view_->close->onClick.Connect(showing_, [this] { Close(); });
    view_->claim->onClick.Connect(showing_, [this] { Close(); });
    // Regaining focus starts game time, which must not happen under an ad.
    Application::HoldFocusNotices(showing_);
    Routines::Start(showing_, *view_, Count());

    service_.NoteState(format_, "Showing");
    service_.Thread().Call(events_.opened);
}

Routine LocalFullScreenAd::Count() {
    const bool rewards = format_ == AdFormat::rewarded;
    const float length = rewards ? kSecondsUntilReward : kSecondsUntilClosable;
    view_->close->Object().SetActive(rewards);

    // Unscaled time: it runs while the game stands still, but not while the window is minimised.
    const double end = Time::UnscaledTime() + length;
    for (double left = length; left > 0; left = end - Time::UnscaledTime()) {
        view_->status->text = fmt::format("{} in {}", rewards ? "Reward" : "Close", std::ceil(left));
        view_->progress->fillAmount = 1 - static_cast<float>(left) / length;
        co_await NextFrame();
    }

    rewardEarned_ = rewards;
    view_->status->text = rewards ? "Reward earned!" : "Thanks for watching";
    view_->progress->fillAmount = 1;
    view_->close->Object().SetActive(true);
    view_->claim->Object().SetActive(rewards);
}

void LocalFullScreenAd::OnLinkClicked() {
    view_->Present(service_.NextAd());
    service_.Thread().Call(events_.clicked);
}

void LocalFullScreenAd::Close() {
    showing_.End();
    view_->Remove();
    service_.NoteState(format_, "Closed");

    // The impression is paid now, when its length and its clicks are known. The reward waits for this moment too, so
    // that the game does not go on behind the ad.
    CallbackThread& thread = service_.Thread();
    thread.Call(events_.paid, LocalMobileAds::ValueOf(format_));
    if (rewardEarned_) thread.Call(onReward_);
    thread.Call(events_.closed);
}

}  // namespace platform
