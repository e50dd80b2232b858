/*
 * Shows one of two objects and one of two sprites, entry 0 while the toggle is on.
 */
#include "game/screens/toggle_change.h"

#include "engine/ui/widgets.h"

namespace game {

void ToggleChange::OnToggleChange() {
    const bool on = Object().Get<Toggle>()->IsOn();
    OnOff[0]->SetActive(on);
    OnOff[1]->SetActive(!on);
    panel->sprite = OnOffSpr[on ? 0 : 1];
}

}  // namespace game
