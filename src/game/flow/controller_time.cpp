/*
 * Counts the level's time down frame by frame while play is running, and passes each new value to
 * the gameplay screen.
 */
#include "game/flow/controller_time.h"

#include "engine/time/time.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void ControllerTime::SetTimeCounter(float seconds) {
    timeCounter_ = std::max(seconds, 0.f);
    ControllerUIGamePlay::Instance()->UpdateTime(timeCounter_);
}

void ControllerTime::OnUpdate() {
    Manager& manager = *Manager::Instance();
    if (!manager.IsInPlay() || manager.PauseAtStart() || ControllerLevel::Instance()->ItemList().empty()) return;
    if (!manager.IsTimedLevel() || TutorialManager::Instance()->IsDisableTime()) return;
    // The frame that uses up the time just stores and shows 0; a later update that passes the
    // checks above opens the panel.
    if (timeCounter_ > 0) {
        SetTimeCounter(timeCounter_ - Time::DeltaTime());
    } else {
        manager.OpenPanelGameOverTime();
    }
}

}  // namespace game
