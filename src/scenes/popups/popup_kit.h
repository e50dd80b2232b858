#pragma once

/// What every popup's builder starts from. On the narrowest screen the popup canvas is 978 units wide, and on the
/// shortest 1720 high.

#include "game/popups/ui_popup_base.h"
#include "scenes/kit/kit.h"

namespace game {
class UIPopupWithSwitches;
}

namespace scenes {

/// The widest card whose close button is still on screen.
inline constexpr float kPopupWidth = 880;

/// Makes `popup`'s object cover the popup canvas, hidden, and registers it.
void RegisterPopup(game::UIPopupController& popups, game::UIPopupBase& popup, game::PopupKind kind);

/// An empty popup that covers the canvas, in front of those added before. Build on its `Object()`.
template <class Popup>
Popup& AddPopup(game::UIPopupController& popups, game::PopupKind kind, std::string name) {
    auto& popup = kit::Group(popups.Object(), std::move(name)).Add<Popup>();
    RegisterPopup(popups, popup, kind);
    return popup;
}

/// The standard sliding popup. Build on its `popupContent`, a `kit::Card` named "Card".
template <class Popup>
Popup& AddSlidingPopup(game::UIPopupController& popups, game::PopupKind kind, std::string name,
                       const std::string& title, Vec2 size, kit::Tone ribbon = kit::Tone::Danger) {
    auto& popup = AddPopup<Popup>(popups, kind, std::move(name));
    popup.popupContent =
        kit::Card(popup.Object(), "Card", title, kit::At({0, game::UIPopupBase::kAwayY}, size), ribbon);
    return popup;
}

/// Adds the music, sound and vibration rows to the popup's card, 400 units in all, from `top` below its top edge.
void AddSwitchRows(game::UIPopupWithSwitches& popup, float top);

}  // namespace scenes
