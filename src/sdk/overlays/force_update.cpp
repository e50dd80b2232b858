/*
 * Compares the installed version with the lowest one that the remote configuration accepts, and
 * shows a popup when the app is older. The check runs at the start if the remote values are ready,
 * otherwise when their controller reports. The rule it reads also decides whether the popup can be
 * closed.
 */
#include "sdk/overlays/force_update.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "platform/store_page.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/remote/remote_config_helper.h"
#include "sdk/remote/shared_remote_config_controller.h"

namespace sdk {
namespace {

constexpr std::size_t kFewestVersionParts = 2;
constexpr std::size_t kMostVersionParts = 4;

Static<Ref<ForceUpdate>> instance;

/// As lists, versions compare as they should: 1.2 is lower than 1.2.0, and 1.9 lower than 1.10.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : Split(text, '.')) {
        const auto part = ParseInt(piece);
        if (!part || *part < 0) return std::nullopt;
        parts.push_back(*part);
    }
    // Neither "2" nor "1.2.3.4.5" counts as a version.
    if (parts.size() < kFewestVersionParts || parts.size() > kMostVersionParts) return std::nullopt;
    return parts;
}

std::optional<ForceUpdateData> ReadRule() {
    const std::string text = RemoteConfigHelper::GetValueString(RemoteConfigKey::force_update);
    // An empty value means that there is no rule, which is not an error.
    if (text.empty()) return std::nullopt;
    std::string reason;
    auto rule = FromJson<ForceUpdateData>(text, &reason);
    if (!rule) Log::Error("The remote value force_update cannot be read: {}", reason);
    return rule;
}

}  // namespace

ForceUpdate* ForceUpdate::instan() {
    return instance->Get();
}

void ForceUpdate::OnCreate() {
    *instance = this;
}

void ForceUpdate::OnStart() {
    // Hidden first, as Check() may show it straight away.
    popupForceUpdate->SetActive(false);
    if (FireBaseController::FireBaseRemoteReady()) {
        Check();
    } else {
        SharedRemoteConfigController::OnInitialized->Action.Connect(this, [this](bool) { Check(); });
    }
}

void ForceUpdate::Check() {
    // A rule once read is kept. A failed read is tried again at the next check.
    if (!data_) data_ = ReadRule();
    if (!data_ || !data_->set || !autoCheckOnStart) return;
    const auto installed = ParseVersion(Application::Version());
    const auto required = ParseVersion(data_->version);
    // A version that cannot be read leaves the popup closed and updated_ unchanged.
    if (!installed || !required) {
        Log::Error("Cannot compare the versions \"{}\" and \"{}\"", Application::Version(), data_->version);
        return;
    }
    // Installed 1.9.3 against required 1.10 compares 9 with 10 in the second place, so the popup
    // opens.
    updated_ = *installed >= *required;
    if (updated_) return;
    popupForceUpdate->SetActive(true);
    // Without a store the update button opens nothing, and a popup that cannot be left would end the game.
    const bool hasStore = platform::HasStore();
    if (!hasStore) Log::Warning("The update popup can be closed, as no store is set for its update button to open");
    // With a store, canClose alone is not enough: an interval of 0 still hides the button.
    closeBtn->SetActive(!hasStore || (data_->canClose && data_->interval != 0));
}

void ForceUpdate::OnContinueClick() {
    // A hard update keeps its popup up while the store opens. A soft one closes first, so the
    // callback runs before the store opens.
    if (data_ && data_->interval != 0) OnCloseClick();
    Device::OpenUrl(platform::StorePageUrl(Application::Identifier()));
}

void ForceUpdate::OnCloseClick() {
    popupForceUpdate->SetActive(false);
    // The callback is emptied before it runs, so closing again from inside it cannot run it twice.
    if (const auto action = std::exchange(callback, {})) action();
}

}  // namespace sdk
