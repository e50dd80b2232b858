/*
 * Serves house ads in place of an ad network, with outcomes chosen by settings. Full-screen ads
 * and banners both load through `Fetch`, which numbers the response and decides whether there is
 * an ad; results for the app then go out through `thread_`. All formats draw from one rotation in
 * `NextAd`. Each step notes a state for its format in `states_`, from which an open inspector is
 * rewritten.
 */
#include "platform/ads/local_mobile_ads.h"

#include <fmt/core.h>

#include "engine/host/settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/ads/local_banner_view.h"
#include "platform/ads/local_full_screen_ad.h"
#include "platform/local_service.h"

namespace platform {
namespace {

constexpr const char* kAdapter = "HouseAdsAdapter";

constexpr int kInternalError = 0;
constexpr int kInvalidRequest = 1;
constexpr int kNoFill = 3;

/// Notional earnings of one impression, so that the revenue reports have something to say.
constexpr std::int64_t kBannerMicros = 200;
constexpr std::int64_t kFullScreenMicros = 4'000;
constexpr std::int64_t kRewardedMicros = 10'000;

constexpr std::string_view kFailToLoad = "failToLoad";
constexpr std::string_view kFailToShow = "failToShow";

// The one place that builds these names, so that the settings listed and the settings read agree:
// "failToLoad" and `rewarded` give "ads.failToLoad.rewarded".
std::string FailureSetting(std::string_view failure, AdFormat format) {
    return fmt::format("ads.{}.{}", failure, EnumName(format));
}

bool IsToldTo(std::string_view failure, AdFormat format) {
    return Settings::GetBool(FailureSetting(failure, format));
}

}  // namespace

void LocalMobileAds::Initialize(std::function<void(AdapterStates)> onComplete) {
    AnswerLater("ads", this, [this, onComplete = std::move(onComplete)] {
        // Set only when the answer comes, so the inspector is still refused between the call and
        // its completion.
        started_ = true;
        thread_.Call(onComplete, AdapterStates{{kAdapter, AdapterState::Ready}});
    });
}

void LocalMobileAds::Load(AdFormat format, const std::string& /*adUnitId*/, LoadCallback onResult) {
    // The callback gets either an ad or an error, with the other one empty. The ad holds only its
    // response so far; its tip is drawn from the rotation when it is shown.
    Fetch(
        this, format,
        [this, format, onResult](ResponseInfo response) {
            thread_.Call(onResult, std::make_shared<LocalFullScreenAd>(*this, format, std::move(response)),
                         std::nullopt);
        },
        [this, onResult](AdError error) { thread_.Call(onResult, nullptr, std::move(error)); });
}

std::unique_ptr<BannerView> LocalMobileAds::CreateBanner(const std::string& /*adUnitId*/, AdSize size,
                                                         AdPosition position) {
    return std::make_unique<LocalBannerView>(*this, size, position);
}

void LocalMobileAds::Fetch(const Owner& owner, AdFormat format, std::function<void(ResponseInfo)> onLoaded,
                           std::function<void(AdError)> onFailed) {
    NoteState(format, "Loading");
    AnswerLater("ads", owner, [this, format, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        // Refused requests use up a number too: if the first fails, the first ad to load is
        // "house-000002".
        const std::string responseId = fmt::format("house-{:06}", ++responses_);
        // Read when the answer is made, so a switch changed during the wait still counts.
        // "ads.fill" stops all formats at once, the other switch just this one.
        const bool fills = Settings::GetBool("ads.fill", true) && !IsToldTo(kFailToLoad, format);
        NoteState(format, fills ? "Loaded" : "No fill");
        if (fills) {
            onLoaded({responseId, kAdapter});
        } else {
            onFailed({kNoFill, "No fill.", "Response ID: " + responseId});
        }
    });
}

const HouseAd& LocalMobileAds::NextAd() {
    // With three ads the calls yield 0, 1, 2 and 0 again. An empty list would mean a remainder by
    // zero, so the catalog must hold at least one ad.
    return catalog_.ads[adsShown_++ % catalog_.ads.size()];
}

std::optional<AdError> LocalMobileAds::ShowError(AdFormat format) {
    if (!IsToldTo(kFailToShow, format)) return std::nullopt;
    return AdError{kInternalError, "The ad could not be shown."};
}

std::vector<std::string> LocalMobileAds::FailureSettings() {
    std::vector<std::string> settings;
    // Relies on `appOpen` being the last format: a format added after it would be left out. Six
    // formats with two switches each give twelve names.
    for (int index = 0; index <= static_cast<int>(AdFormat::appOpen); ++index) {
        for (const std::string_view failure : {kFailToLoad, kFailToShow}) {
            settings.push_back(FailureSetting(failure, static_cast<AdFormat>(index)));
        }
    }
    return settings;
}

AdValue LocalMobileAds::ValueOf(AdFormat format) {
    // A micro is a millionth of the currency unit, so the 10,000 of a rewarded ad are one US cent.
    // The three banner formats keep the starting value.
    AdValue value{kBannerMicros, PrecisionType::Estimated, "USD"};
    if (format == AdFormat::interstitial || format == AdFormat::appOpen) value.micros = kFullScreenMicros;
    if (format == AdFormat::rewarded) value.micros = kRewardedMicros;
    return value;
}

void LocalMobileAds::NoteState(AdFormat format, std::string state) {
    // One entry a format: a second ad of the same format overwrites what the first one noted.
    states_[format] = std::move(state);
    RefreshInspector();
}

void LocalMobileAds::OpenAdInspector(InspectorCallback onClosed) {
    if (!started_ || inspector_) {
        const char* reason = started_ ? "The ad inspector is open already." : "The ads service has not started.";
        thread_.Call(onClosed, AdError{kInvalidRequest, reason});
        return;
    }
    SceneObject& root = catalog_.inspector.Instantiate();
    root.KeepAcrossScenes();
    inspector_ = root.Get<AdInspectorView>();
    // `root` refers to the scene object and not to a local, so it can be captured by reference for
    // a click that comes after this method has returned.
    inspector_->close->onClick.Connect(this, [this, &root, onClosed = std::move(onClosed)] {
        root.Destroy();
        thread_.Call(onClosed, std::nullopt);
    });
    RefreshInspector();
}

void LocalMobileAds::RefreshInspector() {
    if (!inspector_) return;
    std::string names;
    std::string states;
    // Both texts get one line for each format in the same order, which keeps the two columns
    // level.
    for (const auto& [name, value] : DescribeEnum(AdFormat{}).members) {
        const auto state = states_.find(static_cast<AdFormat>(value));
        names += name + '\n';
        states += (state == states_.end() ? "Not requested" : state->second) + '\n';
    }
    // Each column already ends in a line break, so this second one leaves a blank line above the
    // device count in both.
    inspector_->names->text = names + "\ntest devices";
    inspector_->states->text = fmt::format("{}\n{}", states, testDeviceIds_.size());
}

}  // namespace platform
