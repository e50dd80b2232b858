#pragma once

/// The small components of a test scene.

#include <string>

#include "sdk/kernel/kernel_loaded_view.h"
#include "sdk/remote/remote_config_key.h"

namespace sdk {

/// Edits one text of the store. By default that is the extra test device, which the ad network reads as it starts.
class SetPlayerPref final : public Component {
public:
    static constexpr const char* kTestDeviceKey = "test_device_id";

    std::string playerPrefKey = kTestDeviceKey;
    Ref<InputField> input;
    /// Stores the field's text.
    Ref<Button> button;

private:
    void OnStart() override;
};

/// Marks the test popup's object.
class TestPopup final : public Component {};

/// Makes the button on its object show and hide the test popup.
class ShowTestPopupButton final : public Component {
public:
    /// The scene's first, active or not; null when it has none.
    [[nodiscard]] sdk::TestPopup* TestPopup();

private:
    void OnCreate() override;
    void TogglePopup();

    Ref<sdk::TestPopup> testPopup_;
};

/// Does what a game does when the SDK is ready: asks for the banner and reports its start.
class TestGameManager final : public KernelLoadedView {
    void OnKernelLoaded() override;
};

/// Keeps the texts on its object showing a remote number.
class TextRemoteConfig final : public Component {
public:
    void Set(const std::string& me) const;

    RemoteConfigKey key{};
    /// Looks up `stringKey` instead.
    bool useString = false;
    std::string stringKey;

private:
    void OnUpdate() override;
};

/// The id under which the ads SDK lists this device as a test device.
class VorelExtenstions {
public:
    /// 32 lower-case hexadecimal digits; empty when the device has no id.
    [[nodiscard]] static std::string GetAdmobTestDeviceID();
    /// Logs the id, and stores it as the extra test device or, with `remove`, deletes the one stored.
    static void SetTestDeviceAdmob(bool remove);
};

}  // namespace sdk
