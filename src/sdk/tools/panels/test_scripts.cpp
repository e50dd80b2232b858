/*
 * Holds small independent components that edit a stored text, toggle a popup, announce the game's
 * start and show a remote number, plus helpers for the test device id. SetTestDeviceAdmob and a
 * SetPlayerPref with its default key work on the same stored entry, so each sees what the other
 * wrote.
 */
#include "sdk/tools/panels/test_scripts.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/fields.h"
#include "engine/ui/text.h"
#include "platform/device/device_bridge.h"
#include "platform/services.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

/// Seconds of game time, by which the first fetch has usually ended.
constexpr double kRemoteLabelDelay = 3;

}  // namespace

void SetPlayerPref::OnStart() {
    // Shows what is stored at the start. Typing changes nothing in the store until the button is
    // clicked.
    input->SetValue(Prefs::GetString(playerPrefKey));
    button->onClick.Connect(this, [this] { Prefs::SetString(playerPrefKey, input->Value()); });
}

void ShowTestPopupButton::OnCreate() {
    if (auto* button = Object().Get<Button>()) button->onClick.Connect(this, [this] { TogglePopup(); });
}

TestPopup* ShowTestPopupButton::TestPopup() {
    // Searches only while the reference is empty and keeps what it finds. Inactive objects must be
    // included, or a popup that starts hidden could never be opened.
    if (!testPopup_) testPopup_ = Scene::Find<sdk::TestPopup>(Inactive::Include);
    return testPopup_.Get();
}

void ShowTestPopupButton::TogglePopup() {
    if (const auto* popup = TestPopup()) {
        // Flips the popup's own flag, not its effective visibility, so a hidden parent does not
        // confuse the toggle.
        popup->Object().SetActive(!popup->Object().IsActiveSelf());
    } else {
        Log::Warning("The scene has no test popup");
    }
}

void TestGameManager::OnKernelLoaded() {
    if (auto* ads = Kernel::Resolve<AdsManager>()) ads->CheckShowBanner();
    if (auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->LogEvent("start_game");
}

void TextRemoteConfig::OnUpdate() {
    // After the delay the label is rewritten on every update, so a value that arrives late still
    // shows up.
    if (Time::GameTime() <= kRemoteLabelDelay) return;
    Set(useString ? fmt::format("{}= {} {}", EnumName(key), stringKey, RemoteConfigHelper::GetValueDouble(stringKey))
                  : fmt::format("{}= {}", EnumName(key), RemoteConfigHelper::GetValueDouble(key)));
}

void TextRemoteConfig::Set(const std::string& me) const {
    for (Text* label : Object().GetAll<Text>()) label->text = me;
}

std::string VorelExtenstions::GetAdmobTestDeviceID() {
    return ToLower(platform::Bridge().HashedDeviceId());
}

void VorelExtenstions::SetTestDeviceAdmob(bool remove) {
    // The getter returns lower case, but the stored and logged form is upper case: an id starting
    // with 0af is kept as 0AF.
    const std::string id = ToUpper(GetAdmobTestDeviceID());
    UIDebugLog::Log(id);
    if (remove) {
        Prefs::DeleteKey(SetPlayerPref::kTestDeviceKey);
    } else {
        Prefs::SetString(SetPlayerPref::kTestDeviceKey, id);
    }
}

}  // namespace sdk
