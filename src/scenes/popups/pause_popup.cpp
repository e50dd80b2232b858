/*
 * Builds the pause card, with switch rows hung from its top and the ways out of the pause stacked
 * from its bottom.
 */
#include "game/popups/ui_popup_stop.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"

namespace scenes {

using namespace kit;

void BuildPausePopup(game::UIPopupController& popups) {
    using Popup = game::UIPopupStop;
    auto& popup = AddSlidingPopup<Popup>(popups, game::PopupKind::Stop, "PausePopup", "Paused", {kPopupWidth, 1080});
    SceneObject& card = *popup.popupContent;
    AddSwitchRows(popup, 130);

    // `name` is the button's object name and also the caption the player reads, so changing one
    // changes the other. `click` is a member pointer, which lets the three buttons share this code
    // yet call different methods.
    const auto addWay = [&](const std::string& name, Sprite icon, float x, void (Popup::*click)()) {
        IconButton(card, name, std::move(icon), Tone::Second, At({x, 440}, {200, 150}, kBottom))
            .onClick.Wire(popup, click);
        InkLabel(card, name + "Caption", name, 40, At({x, 330}, {220, 60}, kBottom));
    };
    addWay("Home", Symbol(Glyph::Home), -250, &Popup::HomeClick);
    addWay("Restart", Symbol(Glyph::Restart), 0, &Popup::RestartClick);
    addWay("Themes", Sprite::Load("🖼"), 250, &Popup::ThemeClick);
    TextButton(card, "Continue", "Continue", Tone::Main, At({0, 170}, {700, 170}, kBottom))
        .onClick.Wire(popup, &Popup::ContinueClick);
}

}  // namespace scenes
