/*
 * Adds rows with switches for music, sound and vibration to a popup's card and hands the toggles
 * to the popup. A change of a toggle both redraws its switch through ToggleChange and passes the
 * new value to the popup's handler. The card must exist and have its final size beforehand,
 * because the rows take their width from it.
 */
#include "game/popups/ui_popup_with_switches.h"
#include "game/screens/toggle_change.h"
#include "scenes/popups/popup_kit.h"

namespace scenes {
namespace {

using namespace kit;
using Popup = game::UIPopupWithSwitches;

constexpr float kRowPitch = 136;
constexpr float kRowHeight = 122;

Toggle& AddRow(Popup& popup, const std::string& name, std::string_view icon, float y, void (Popup::*apply)(bool)) {
    SceneObject& card = *popup.popupContent;
    // `y` is the distance from the card's top to the row's upper edge, so half the height is added
    // to reach the centre: 200 gives -261.
    const Place place = At({0, -y - kRowHeight / 2}, {card.SizeDelta().x - 160, kRowHeight}, kTop);
    SceneObject& row = Picture(card, name + "Row", Rounded(40), place, kCardWell.WithAlpha(0.4f)).Object();
    Picture(row, "Icon", icon, At({72, 0}, {76, 76}, kLeft));
    InkLabel(row, "Name", name, 52, Filling(136, 0, 260, 0)).style.horizontal = HorizontalAlign::Left;

    const SwitchParts parts = Switch(row, name + "Toggle", {-130, 0}, kRight);
    auto& look = parts.toggle.Object().Add<game::ToggleChange>();
    look.panel = parts.track;
    look.OnOff = {parts.onKnob, parts.offKnob};
    look.OnOffSpr = {parts.onTrack, parts.offTrack};
    // The lambda holds a reference to `look`, so the connection is tied to its lifetime and cannot
    // outlive it.
    parts.toggle.onValueChanged.Connect(Owner::WhileExists(look), [&look](bool) { look.OnToggleChange(); });
    parts.toggle.onValueChanged.Wire(popup, apply);
    return parts.toggle;
}

}  // namespace

void AddSwitchRows(Popup& popup, float top) {
    popup.musicToggle = AddRow(popup, "Music", "🎵", top, &Popup::ToggleMusic);
    popup.soundToggle = AddRow(popup, "Sound", "🔊", top + kRowPitch, &Popup::ToggleSound);
    popup.vibrationToggle = AddRow(popup, "Vibration", "📳", top + 2 * kRowPitch, &Popup::ToggleVibration);
}

}  // namespace scenes
