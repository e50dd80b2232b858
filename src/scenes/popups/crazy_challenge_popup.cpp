/// The offer of the crazy challenge.

#include "game/popups/ui_popup_crazy_challenge.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"
#include "scenes/screens/menu_kit.h"

namespace scenes {

using namespace kit;

// Passes `Tone::Crazy` for the ribbon in place of the default `Tone::Danger`, and uses it again
// for the stage, so the two must be changed together.
void BuildCrazyChallengePopup(game::UIPopupController& popups) {
    using Popup = game::UIPopupCrazyChallenge;
    auto& popup = AddSlidingPopup<Popup>(popups, game::PopupKind::CrazyChallenge, "CrazyChallengePopup",
                                         "Crazy Challenge", {kPopupWidth, 1100}, Tone::Crazy);
    SceneObject& card = *popup.popupContent;
    CloseButton(card).onClick.Wire(popup, &Popup::OnClosePopupClick);

    // Rays, flames and chest are children of the stage, so their positions count from its centre,
    // and the chest, added last, lies in front.
    SceneObject& stage = Picture(card, "Stage", Plate(Tone::Crazy, 48), At({0, 190}, {740, 460})).Object();
    AddRays(stage, {}, 460);
    // The sign of `side` also reverses the swing: the left flame goes from 1.06 to 0.94 of its
    // height while the right one goes from 0.94 to 1.06, so they never flicker in step.
    for (const float side : {-1.f, 1.f}) {
        Image& flame = Picture(stage, "Flame", "🔥", At({side * 255, -90}, {150, 150}));
        AddSwing(flame.Object(), AnimationClip::Property::ScaleY, 1 - side * 0.06f, 1 + side * 0.06f, 0.7f);
    }
    Picture(stage, "Chest", "Graphics/UI/chest", At({0, -10}, {380, 332}));

    Paragraph(card, "Offer",
              "Dare to go further? Beat five harder levels before the time runs out to win a richer chest!", 44,
              At({0, -160}, {720, 200}));
    IconTextButton(card, "Watch", Symbol(Glyph::Video), "Unlock", Tone::Main, At({0, 160}, {520, 160}, kBottom))
        .onClick.Wire(popup, &Popup::WatchAds);
}

}  // namespace scenes
