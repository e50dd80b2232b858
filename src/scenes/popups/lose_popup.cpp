/*
 * Builds the card for a lost level. The heading, the reason with its icon and the chest's progress
 * are left for the popup to fill in, while the buttons are wired here to its three ways on:
 * continue, go home or restart.
 */
#include "game/popups/ui_lose_popup.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"

namespace scenes {

using namespace kit;

void BuildLosePopup(game::UIPopupController& popups) {
    using Popup = game::UILosePopup;
    auto& popup = AddSlidingPopup<Popup>(popups, game::PopupKind::Lose, "LosePopup", "LEVEL", {kPopupWidth, 1160});
    SceneObject& card = *popup.popupContent;
    // The heading is the text that the card made from "LEVEL". It is found by its object name and
    // used without a check, so the lookup must match the name that `kit::Card` gives it.
    popup.levelTxt = card.FindDescendant("Title")->Get<Text>();

    Picture(card, "Glow", Sprite::Load("Graphics/UI/glow"), At({0, -260}, {440, 440}, kTop),
            ShadesOf(Tone::Danger).top.WithAlpha(0.6f));
    popup.failIcon = Picture(card, "FailIcon", Sprite(), At({0, -260}, {240, 240}, kTop));
    popup.failIcons = {Sprite::Load("⏰"), Sprite::Load("💣")};
    popup.failText = InkLabel(card, "FailText", "", 68, At({0, -460}, {740, 100}, kTop));
    popup.chestProgress = ProgressBar(card, "ChestBar", Tone::Main, At({-40, -600}, {600, 58}, kTop));
    Picture(card, "Chest", "Graphics/UI/chest", At({280, -590}, {160, 140}, kTop));

    IconTextButton(card, "Continue", Symbol(Glyph::Video), "Continue", Tone::Main, At({0, 360}, {700, 170}, kBottom))
        .onClick.Wire(popup, &Popup::ContinueClick);
    // Home and Restart together span -350 to 350, the width of the Continue button above them.
    IconButton(card, "Home", Symbol(Glyph::Home), Tone::Second, At({-255, 165}, {190, 160}, kBottom))
        .onClick.Wire(popup, &Popup::HomeClick);
    IconTextButton(card, "Restart", Symbol(Glyph::Restart), "Restart", Tone::Second,
                   At({110, 165}, {480, 160}, kBottom))
        .onClick.Wire(popup, &Popup::RestartClick);
}

}  // namespace scenes
