// Synthesises the music and every sound effect.

#include <fmt/core.h>

#include "sounds/clips.h"

// Renders all clips before writing any, then stops at the first that cannot be saved. Exits with 2
// on wrong arguments, 1 on a failed save.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: make_sounds ASSETS_FOLDER\n");
        return 2;
    }
    std::vector<sounds::Clip> clips = sounds::MakeEffects();
    clips.push_back(sounds::MakeMusic());
    for (const auto& [name, track] : clips) {
        if (!track.Save(fmt::format("{}/Audio/{}.ogg", argv[1], name))) return 1;
    }
    return 0;
}
