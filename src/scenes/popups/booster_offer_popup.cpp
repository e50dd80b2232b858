/*
 * Builds the card that offers a booster for coins or for a video. One card serves for all the
 * boosters: icon, description and price start empty, and the popup receives tables of icons and
 * descriptions from which the card can be filled for the booster on offer.
 */
#include "game/popups/ui_popup_watch_ads.h"
#include "scenes/kit/boosters.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"

namespace scenes {

using namespace kit;

void BuildBoosterOfferPopup(game::UIPopupController& popups) {
    using Popup = game::UIPopupWatchAds;
    auto& popup = AddSlidingPopup<Popup>(popups, game::PopupKind::WatchAdsInGame, "BoosterOfferPopup", "Need help?",
                                         {kPopupWidth, 900});
    SceneObject& card = *popup.popupContent;
    CloseButton(card).onClick.Wire(popup, &Popup::ClosePopupClick);

    Picture(card, "Rays", Sprite::Load("Graphics/UI/rays"), At({0, -300}, {460, 460}, kTop),
            ShadesOf(Tone::Accent).top);
    popup.itemIcon = Picture(card, "ItemIcon", Sprite(), At({0, -300}, {230, 230}, kTop));
    Badge(popup.itemIcon->Object(), "Amount", "+1", Tone::Danger, At({10, 10}, {120, 80}, kBottomRight));
    popup.itemDescription = Paragraph(card, "Description", "", 48, At({0, -560}, {740, 140}, kTop));
    // Both tables are indexed by the booster's enum value and not by its position in
    // `kBoosterLooks`, so the looks may be listed in any order. Each value must fit within both
    // tables.
    for (const BoosterLook& look : kBoosterLooks) {
        const auto index = static_cast<std::size_t>(look.booster);
        popup.itemIcons[index] = BoosterIcon(look.booster);
        popup.itemDescriptions[index] = look.description;
    }

    popup.buyItemBtn = IconTextButton(card, "Buy", Sprite::Load("Graphics/UI/coin"), "", Tone::Accent,
                                      At({-190, 160}, {350, 160}, kBottom));
    popup.buyItemBtn->onClick.Wire(popup, &Popup::ButtonBuyRewardedClickHandler);
    // The price is the caption of the buy button, created empty above and looked up among the
    // button's children.
    popup.itemPrice = popup.buyItemBtn->Object().GetInChildren<Text>();
    IconTextButton(card, "Watch", Symbol(Glyph::Video), "Free", Tone::Main, At({190, 160}, {350, 160}, kBottom))
        .onClick.Wire(popup, &Popup::ButtonRewardedVideoClickHandler);
}

}  // namespace scenes
