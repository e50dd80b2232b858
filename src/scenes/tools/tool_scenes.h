#pragma once

/// The testers' scenes, which nothing in the game opens. docs/qa.md describes them.

namespace scenes {

void BuildSdkTestScene();
/// The game, with the level launcher over it.
void BuildLevelTestScene();
void BuildLevelSweepScene();

}  // namespace scenes
