/*
 * Runs the request, show, hide and renewal cycle of the adaptive banner, the medium rectangle and
 * the collapsible banner. Request drops the old view, creates a new one and loads it; the view's
 * listeners then move `state_` on and call the hooks in which the formats differ. Those listeners
 * are bound to `adScope_`, which DropAd ends, so a dropped view can no longer change the unit. The
 * adaptive banner also keeps flags in AdsManager, which outlive its views and decide whether the
 * next one stays visible.
 */
#include "sdk/ads/network/banner_units.h"

#include <fmt/core.h>

#include "engine/host/device.h"
#include "engine/time/tween.h"
#include "platform/ads/main_thread_executor.h"
#include "platform/services.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

using platform::AdFormat;
using platform::AdPosition;
using platform::AdSize;
using platform::OnMainThread;

constexpr int kRetryCap = 7;
constexpr float kHiddenReportDelay = 0.1f;
// Seconds for which AdsManager::BannerOpened stays set after a banner with open content is
// dropped.
constexpr float kOpenFlagLinger = 5;
/// Between the banner and the medium rectangle, in density-independent pixels.
constexpr float kRectangleGap = 20;

// BannerUnit keeps a reference to its traits, so these tables must live as long as the units do. A
// missing id leaves this format in Failed and the other two in NotStart; CheckShow requests again
// from either.
constexpr BannerTraits kAdaptive{
    .unit = {.format = AdFormat::banner,
             .type = AdTypeLog::banner,
             .clickType = AdTypeLog::banner,
             .retryCap = kRetryCap,
             .emptyIdLine = "RequestBanner Fail BannerId null",
             .offlineLine = "AdsInstanceAdmob: RequestBanner failed no Internet",
             .requestLine = "AdsInstanceAdmob: RequestBanner{}",
             .loadFailedHandler = "HandleBannerAdFailedToLoad",
             .reloadLine = "Reload Banner in {0} seconds"},
    .size = AdSize::AnchoredAdaptive,
    .stateWithoutId = AdsState::Failed,
    .routineLine = "IeRequestBanner",
    .notShownLine = "Banner not show NotShowBanner",
    .openedLine = "HandleBannerAdOpened event received",
    .closedLine = "HandleBannerAdClosed event received",
};

// The one format here whose clicks are logged under another type than its impressions.
constexpr BannerTraits kRectangle{
    .unit = {.format = AdFormat::rectangle,
             .type = AdTypeLog::native_banner,
             .clickType = AdTypeLog::native,
             .retryCap = kRetryCap,
             .emptyIdLine = "RequestNativeBanner Fail NativeBannerId null",
             .offlineLine = "AdsInstanceAdmob: RequestNativeBanner failed no Internet",
             .requestLine = "AdsInstanceAdmob: RequestNativeBanner{}",
             .loadFailedHandler = "HandleNativeBannerAdFailedToLoad",
             .reloadLine = "Reload NativeBanner in {0} seconds"},
    .size = AdSize::MediumRectangle,
    .stateWithoutId = AdsState::NotStart,
    .routineLine = "IeRequestNativeBanner",
    .notShownLine = "NativeBanner not showNotShowBanner",
    .openedLine = "HandleNativeBannerAdOpened event received",
    .closedLine = "HandleNativeBannerAdClosed event received",
};

// Has the size of the adaptive banner. What makes it collapsible is the extra that Request adds
// for this format.
constexpr BannerTraits kCollapsible{
    .unit = {.format = AdFormat::collapsible,
             .type = AdTypeLog::collapsible_banner,
             .clickType = AdTypeLog::collapsible_banner,
             .retryCap = kRetryCap,
             .emptyIdLine = "RequestCollapsibleBanner Fail CollapsibleBannerId null",
             .offlineLine = "AdsInstanceAdmob: RequestCollapsibleBanner failed no Internet",
             .requestLine = "AdsInstanceAdmob: RequestCollapsibleBanner{}",
             .loadFailedHandler = "HandleCollapsibleBannerAdFailedToLoad",
             .reloadLine = "Reload CollapsibleBanner in {0} seconds"},
    .size = AdSize::AnchoredAdaptive,
    .stateWithoutId = AdsState::NotStart,
    .routineLine = "IeRequestCollapsibleBanner",
    .notShownLine = "CollapsibleBanner not showNotShowBanner",
    .openedLine = "HandleCollapsibleBannerAdOpened event received",
    .closedLine = "HandleCollapsibleBannerAdClosed event received",
};

AdPosition ToAdPosition(AdsInstance::BannerPosition position) {
    using enum AdsInstance::BannerPosition;
    switch (position) {
        case Top:
            return AdPosition::Top;
        case TopLeft:
            return AdPosition::TopLeft;
        case TopRight:
            return AdPosition::TopRight;
        case BottomLeft:
            return AdPosition::BottomLeft;
        case BottomRight:
            return AdPosition::BottomRight;
        // The three centre positions become one, so left and right are lost there.
        case Center:
        case CenterLeft:
        case CenterRight:
            return AdPosition::Center;
        default:
            return AdPosition::Bottom;
    }
}

}  // namespace

// The conditions are checked by Request after the wait, not before it, because the state, the
// flags or the id may change meanwhile.
Routine BannerUnit::IeRequest(double seconds) {
    LogAds(bannerTraits_.routineLine);
    co_await Seconds(seconds);
    Request();
}

void BannerUnit::CheckShow() {
    // Request itself holds back only for a load under way and would replace a loaded or hidden
    // view. This check is what protects such a view.
    if (state_ == AdsState::NotStart || state_ == AdsState::Failed || state_ == AdsState::Closed) Request();
}

// Each early return leaves the present view alone, and schedules no new attempt here.
void BannerUnit::Request() {
    const std::string id = Id();
    if (id.empty()) {
        state_ = bannerTraits_.stateWithoutId;
        LogAds(traits_.emptyIdLine);
        return;
    }
    if (!CheckWanted() || !CheckMayRequest()) return;
    if (*AdsManager::NotShowBanner) {
        LogAds(bannerTraits_.notShownLine);
        return;
    }
    // A second request during a load would drop the view that is loading. Loaded and Hidden pass,
    // and their view is replaced.
    if (state_ == AdsState::Requesting || !network_.IsInitialized()) return;

    LogRequestLine();
    // Must come before CreateView: DropAd ends the scope to which CreateView binds the new
    // listeners.
    DropAd();
    CreateView(id);
    platform::AdRequest request;
    // Hidden before the load, so that it does not appear by itself when it arrives. The "bottom"
    // matches the position that CreateView gives the view.
    if (traits_.format == AdFormat::collapsible) {
        view_->Hide();
        request.emplace("collapsible", "bottom");
    }
    view_->Load(request);
    state_ = AdsState::Requesting;
    Send(admob_ad_request, {{ParameterEnum::ad_id, IdTail()}});
}

void BannerUnit::CreateView(const std::string& id) {
    platform::AdEvents events = RevenueEvents();
    events.loaded = OnMainThread(adScope_, [this] {
        // Set before OnLoaded, whose overrides hide or move the view. HideView and UpdatePosition
        // act on a view only in this state.
        state_ = AdsState::Loaded;
        // An ad without response data gets an empty record, so that the data of the ad before it
        // is not reported again.
        response_ = view_->Response().value_or(platform::ResponseInfo());
        OnLoaded();
    });
    events.failedToLoad = OnMainThread(adScope_, [this](const platform::AdError& error) { OnLoadFailed(error); });
    events.opened = OnMainThread(adScope_, [this] {
        OnContentOpened();
        Trace(bannerTraits_.openedLine);
    });
    events.closed = OnMainThread(adScope_, [this] {
        // Sent before the hook, which may drop the view and start the next cycle.
        Send(admob_ad_close, {ResponseId(), Source()});
        OnContentClosed();
    });

    // The bottom is only the start: the adaptive banner moves in OnLoaded, the rectangle in
    // ShowAbove.
    view_ = platform::Ads().CreateBanner(id, bannerTraits_.size, AdPosition::Bottom);
    view_->Listen(std::move(events));
}

void BannerUnit::OnLoadFailed(const Error& error) {
    // Failed lets CheckShow request again at once, without waiting for a retry.
    state_ = AdsState::Failed;
    AdUnit::OnLoadFailed(error);
}

// The scope ends first, so that nothing still due from the view reaches the unit once the view is
// gone.
void BannerUnit::DropAd() {
    adScope_.End();
    view_.reset();
}

void BannerUnit::Reset() {
    state_ = AdsState::NotStart;
    DropAd();
}

void BannerUnit::Destroy() {
    // Set before listeners hear of the change, so that one of them asking IsReady() gets false.
    state_ = AdsState::NotStart;
    network_.RaiseBannerShow(false);
    DropAd();
}

// Destroy leaves NotStart, so a CheckShow during the delay can request sooner than the scheduled
// request.
void BannerUnit::Renew() {
    Destroy();
    RequestAfter(kNextAdDelay);
    Trace(bannerTraits_.closedLine);
}

bool BannerUnit::HideView() {
    if (state_ != AdsState::Loaded) return false;
    view_->Hide();
    state_ = AdsState::Hidden;
    return true;
}

void BannerUnit::ShowView() {
    // A listener that has just heard of the show may have destroyed the view.
    if (!view_) return;
    view_->Show();
    // Stays unset when there was no view, so Loaded is not claimed for a view that was destroyed.
    state_ = AdsState::Loaded;
}

AdaptiveBannerUnit::AdaptiveBannerUnit(AdsInstanceAdmob& network) : BannerUnit(network, kAdaptive) {}

bool AdaptiveBannerUnit::CheckWanted() {
    if (!RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::no_banner)) return true;
    // The remote value is read again at each request, so a later CheckShow can succeed from Failed
    // once it has changed.
    state_ = AdsState::Failed;
    LogAds("RequestBanner Fail RemoteConfigKey.no_banner");
    return false;
}

void AdaptiveBannerUnit::OnLoaded() {
    // Logs only when the id differs from that of the last loaded banner, not at each reload.
    if (const std::string id = Id(); std::exchange(lastBanner_, id) != id) LogAds("HandleBannerAdLoaded=" + IdTail());
    // Every new view starts at the bottom, so the remembered position has to be applied again.
    UpdatePosition(cachedBannerPos_);
    if (view_->Response()) {
        *AdsManager::BannerHeight = view_->SizeInPixels().y;
        SendLoadSuccess();
    }
    // A loaded view is already visible, so the wish to show it needs only the announcement.
    if (*AdsManager::showBannerOnLoad && !*AdsManager::NotShowBanner) {
        network_.RaiseBannerShow(true);
    } else {
        // Also clears showBannerOnLoad. A banner held back by NotShowBanner therefore needs a new
        // Show() to appear later.
        Hide();
    }
}

void AdaptiveBannerUnit::OnLoadFailed(const Error& error) {
    ReportHiddenSoon();
    BannerUnit::OnLoadFailed(error);
}

void AdaptiveBannerUnit::OnContentOpened() {
    contentOpen_ = true;
    *AdsManager::BannerOpened = true;
    ReportHiddenSoon();
}

void AdaptiveBannerUnit::OnContentClosed() {
    // Drops the view, which starts the countdown of BannerOpened, and reports the banner as hidden
    // at once. The call after it repeats that report a moment later.
    Renew();
    ReportHiddenSoon();
}

void AdaptiveBannerUnit::DropAd() {
    // Here rather than at the close report, which never comes from a view that is dropped with its content open.
    if (std::exchange(contentOpen_, false)) {
        DelayedCall(network_, kOpenFlagLinger, [] { *AdsManager::BannerOpened = false; });
    }
    BannerUnit::DropAd();
}

void AdaptiveBannerUnit::ReportHiddenSoon() {
    // Runs on the network and not in `adScope_`, so the report still goes out when the view is
    // dropped within the delay.
    DelayedCall(network_, kHiddenReportDelay, [this] { network_.RaiseBannerShow(false); });
}

void AdaptiveBannerUnit::Show() {
    *AdsManager::showBannerOnLoad = true;
    // While the banner is still loading this reports false, and the method ends below. The flag
    // set above then makes OnLoaded report true.
    network_.RaiseBannerShow(IsReady());
    if (state_ != AdsState::Hidden) return;
    ShowView();
    // After ShowView, since a position is applied only in Loaded. If a listener destroyed the
    // view, this merely stores the position.
    UpdatePosition(cachedBannerPos_);
}

void AdaptiveBannerUnit::Hide() {
    network_.RaiseBannerShow(false);
    *AdsManager::showBannerOnLoad = false;
    // Does nothing for a banner that is still loading; the cleared flag makes OnLoaded hide that
    // one.
    HideView();
}

void AdaptiveBannerUnit::UpdatePosition(AdsInstance::BannerPosition position) {
    cachedBannerPos_ = position;
    if (state_ == AdsState::Loaded) view_->SetPosition(ToAdPosition(position));
}

std::optional<float> AdaptiveBannerUnit::Height() const {
    return view_ ? std::optional(view_->SizeInPixels().y) : std::nullopt;
}

void AdaptiveBannerUnit::OnScreenResized() {
    // Without a view the height counts as 0. Going from 150 to 180 pixels stores 180 and notifies;
    // a second call at 180 returns on the next line.
    const float height = Height().value_or(0);
    if (std::exchange(*AdsManager::BannerHeight, height) == height) return;
    network_.RaiseBannerShow(state_ == AdsState::Loaded);
}

RectangleUnit::RectangleUnit(AdsInstanceAdmob& network) : BannerUnit(network, kRectangle) {}

bool RectangleUnit::CheckWanted() {
    return network_.LoadNative();
}

void RectangleUnit::OnLoaded() {
    UIDebugLog::Log("on NativeBanner Load:" + IdTail());
    // Takes the view off screen and into Hidden, the only state from which ShowAbove shows it.
    HideView();
    SendLoadSuccess();
}

void RectangleUnit::ShowAbove(std::optional<float> bannerHeight) {
    if (state_ != AdsState::Hidden) return;
    constexpr Vec2 kSize = platform::kMediumRectangleSize;
    // Pixels per density-independent pixel, taken from the view itself. For a 300 by 250 rectangle
    // that is 900 pixels wide it is 3, so a screen of 1080 by 2400 pixels is 360 by 800, which
    // leaves a room of 60 by 550.
    const float density = view_->SizeInPixels().x / kSize.x;
    const Vec2 room = Screen::Size() / density - kSize;
    // With that density a banner of 150 pixels gives 50 + 20 = 70, and the rectangle goes to x 30,
    // y 480. It ends at 730, 20 above the banner. Without a banner it ends at 800, the edge.
    const float gap = bannerHeight ? *bannerHeight / density + kRectangleGap : 0;
    view_->SetPosition(static_cast<int>(room.x / 2), static_cast<int>(room.y - gap));
    ShowView();
}

CollapsibleUnit::CollapsibleUnit(AdsInstanceAdmob& network) : BannerUnit(network, kCollapsible) {}

bool CollapsibleUnit::CheckWanted() {
    return network_.LoadCollapsible();
}

void CollapsibleUnit::OnLoaded() {
    UIDebugLog::Log(
        fmt::format("on CollapsibleBanner Load:{} |Is collapsible: {}", IdTail(), BoolText(view_->IsCollapsible())));
    // Request has already hidden the view; this brings the state in line, so that Show accepts it.
    HideView();
    SendLoadSuccess();
}

void CollapsibleUnit::Show() {
    if (state_ != AdsState::Hidden) return;
    // Listeners run before the view is shown and may destroy it, which ShowView allows for.
    network_.RaiseBannerShow(true);
    ShowView();
}

void CollapsibleUnit::Hide() {
    // HideView succeeds only from Loaded, so hiding twice brings one renewal. Being bound to
    // `adScope_`, the posted renewal belongs to this view and not to a later one.
    if (HideView()) MainThread().Post(adScope_, [this] { Renew(); });
}

}  // namespace sdk
