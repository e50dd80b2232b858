/// The three cards that sometimes join the popups after a win: a new theme, the rating prompt and the challenge.

#include "game/popups/ui_popup_new_themes.h"
#include "game/popups/ui_popup_rate.h"
#include "game/popups/ui_popup_unlock_challenge.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"

namespace scenes {

using namespace kit;
using game::PopupKind;

// The preview is made with an empty sprite and kept in `previewImg`, so that the picture of the
// theme can be set later without touching the layout.
void BuildNewThemesPopup(game::UIPopupController& popups) {
    using Popup = game::UIPopupNewThemes;
    auto& popup =
        AddSlidingPopup<Popup>(popups, PopupKind::NewThemes, "NewThemePopup", "New theme!", {kPopupWidth, 1160});
    SceneObject& card = *popup.popupContent;
    AddRays(card, {0, 110}, 800);
    popup.previewImg = Picture(card, "Preview", Sprite(), At({0, 110}, {432, 672}));
    AddTwinkles(card, {0, 110}, {700, 620});
    // The `true` after the method is bound as the argument that `HidePopup` gets on a click.
    TextButton(card, "Later", "Later", Tone::Second, At({-215, -410}, {300, 156}))
        .onClick.Wire(popup, &Popup::HidePopup, true);
    TextButton(card, "Use", "Use it", Tone::Main, At({165, -410}, {400, 156})).onClick.Wire(popup, &Popup::UseTheme);
}

void BuildRatePopup(game::UIPopupController& popups) {
    using Popup = game::UIPopupRate;
    auto& popup = AddSlidingPopup<Popup>(popups, PopupKind::Rate, "RatePopup", "Having fun?", {kPopupWidth, 860});
    SceneObject& card = *popup.popupContent;
    // The outer stars come first and the middle one last, so that the largest star lies over its
    // neighbours, whose boxes it overlaps.
    for (const float step : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        // Stars get lower, smaller and more tilted away from the middle. Step -2 gives x -296, y
        // 200 - 56 = 144, size 136 and a turn of 18 degrees; step 0 gives an upright star of 180
        // at y 200.
        const Place place = At({step * 148, 200 - step * step * 14}, Vec2(180 - std::abs(step) * 22));
        Picture(card, "Star", "Graphics/UI/star", place).Object().SetRotation(step * -9);
    }
    Paragraph(card, "Message", "If you enjoy Twinpath, a rating helps other players find it. Thank you!", 48,
              At({0, -40}, {700, 220}));
    TextButton(card, "Rate", "Rate", Tone::Main, At({0, -270}, {480, 156})).onClick.Wire(popup, &Popup::RateBtnClick);
    CloseButton(card).onClick.Wire(popup, &Popup::CloseRatePopup);
}

// The one card of the three with a shade of its own, which the popup reaches through `bgTop`.
void BuildUnlockChallengePopup(game::UIPopupController& popups) {
    using Popup = game::UIPopupUnlockChallenge;
    // The shade is a child of the controller's object and not of the popup, so it does not move
    // with the card. It is created before the popup to lie behind it, yet covers the popups built
    // earlier.
    Image& backdrop = Blocker(popups.Object(), "UnlockChallengeShade", kShade);
    backdrop.Object().SetActive(false);

    auto& popup = AddSlidingPopup<Popup>(popups, PopupKind::UnlockChallenge, "UnlockChallengePopup", "Challenge!",
                                         {kPopupWidth, 1180});
    popup.bgTop = backdrop;
    SceneObject& card = *popup.popupContent;
    AddRays(card, {0, 220}, 680);
    Picture(card, "Trophy", "Graphics/UI/trophy", At({0, 220}, Vec2(440)));
    AddTwinkles(card, {0, 220}, {600, 400});
    InkLabel(card, "Headline", "Challenge unlocked", 64, At({0, -70}, {740, 90}));
    Paragraph(card, "Message",
              "Tap the trophy on the home screen and beat all of its levels in time to win a treasure chest.", 42,
              At({0, -210}, {720, 190}));
    TextButton(card, "Continue", "Great!", Tone::Main, At({0, -425}, {480, 156}))
        .onClick.Wire(popup, &Popup::MoveToChallenge);
}

}  // namespace scenes
