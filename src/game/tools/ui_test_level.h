#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "game/data/tables.h"
#include "game/prelude.h"

namespace game {

/// A tester's panel that starts any level by its number.
class UITestLevel final : public Component {
public:
    /// Also makes it the player's current level.
    void StartLevel();
    /// By its position in the table of challenge levels, from 1.
    void StartLevelChallenge();

    Ref<InputField> levelInput;
    Ref<InputField> challengeLevelInput;
    /// Says why nothing has started.
    Ref<Text> message;
    /// Hidden when a level starts.
    Ref<SceneObject> panel;

private:
    /// The field's number when the table has that level; the panel and the game's popups then close, and a reward on
    /// offer is credited. Otherwise it says what is wrong.
    [[nodiscard]] std::optional<int> Accept(const InputField& field, const LevelDataNewWrapper& table,
                                            std::string_view kind) const;
};

}  // namespace game
