#pragma once

/// The pictures of the tutorial's dialogs, in the order in which its popup holds them.

namespace scenes {

enum class TutorialPicture { Bricks, Shifting, Bomb, Hammer };

}  // namespace scenes
