/// The home screen's settings.

#include "game/popups/ui_popup_home_settings.h"
#include "game/screens/screen_utilities.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"

namespace scenes {

using namespace kit;

// The three groups are placed from opposite edges of the card, so its height must suit both. The
// switch rows end 130 + 400 = 530 below the top, which is 510 above the bottom, and the upper
// buttons reach up to 400 + 70 = 470.
void BuildHomeSettingsPopup(game::UIPopupController& popups) {
    using Popup = game::UIPopupHomeSettings;
    auto& popup =
        AddSlidingPopup<Popup>(popups, game::PopupKind::HomeSettings, "SettingsPopup", "Settings", {kPopupWidth, 1040});
    SceneObject& card = *popup.popupContent;
    CloseButton(card).onClick.Wire(popup, &Popup::ClosePopupClick);
    AddSwitchRows(popup, 130);

    IconTextButton(card, "Rate", Sprite::Load("Graphics/UI/star"), "Rate", Tone::Main,
                   At({-186, 400}, {348, 140}, kBottom))
        .onClick.Wire(popup, &Popup::RateBtnClick);
    IconTextButton(card, "Policy", Sprite::Load("📜"), "Policy", Tone::Second, At({186, 400}, {348, 140}, kBottom))
        .onClick.Wire(popup, &Popup::OpenPolicyPopup);
    TextButton(card, "Quit", "Quit", Tone::Danger, At({0, 230}, {420, 140}, kBottom))
        .onClick.Wire(popup, &Popup::QuitBtnClick);

    Text& version = InkLabel(card, "Version", "", 34, At({0, 96}, {400, 50}, kBottom));
    version.color.a = 0.6f;
    // The label is created empty and is handed to a component on its own object, which is what
    // supplies the text.
    version.Object().Add<game::Version>().VersionText = version;
}

}  // namespace scenes
