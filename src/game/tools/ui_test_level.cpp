/*
 * Turns a typed number into a started level: both start methods pass their field and table through
 * Accept, and call the Manager only when it returns a number.
 */
#include "game/tools/ui_test_level.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/ui/fields.h"
#include "engine/ui/text.h"
#include "game/flow/manager.h"
#include "game/popups/ui_popup_controller.h"

namespace game {

void UITestLevel::StartLevel() {
    Manager& manager = *Manager::Instance();
    if (const auto level = Accept(*levelInput, manager.Tables().levelDataWrapper, "level")) manager.StartLevel(*level);
}

void UITestLevel::StartLevelChallenge() {
    Manager& manager = *Manager::Instance();
    if (const auto level = Accept(*challengeLevelInput, manager.Tables().levelChallengeWrapper, "challenge level")) {
        manager.StartLevelChallenge(*level);
    }
}

std::optional<int> UITestLevel::Accept(const InputField& field, const LevelDataNewWrapper& table,
                                       std::string_view kind) const {
    const auto level = ParseInt(field.Value());
    // The signed size keeps the comparison with an int signed. With 200 records 1 and 200 pass,
    // while 0, 201 and text that is no number are refused; an empty table refuses everything.
    const auto count = std::ssize(table.LevelDataList);
    if (!level || *level < 1 || *level > count) {
        message->text = fmt::format("That is not a {}. Type a number from 1 to {}.", kind, count);
        return std::nullopt;
    }
    message->text.clear();
    panel->SetActive(false);
    UIPopupController::Instance()->DismissAll();
    return level;
}

}  // namespace game
