#pragma once

/// Rigs that idle while they are shown, with a flourish now and then.

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// The hammer icon on a tile.
class HammerItem final : public Component {
public:
    Ref<Skeleton> hammerAnim;

private:
    void OnEnable() override {
        loop_.Stop();
        loop_ = StartRoutine(Loop());
    }
    void OnDisable() override { loop_.Stop(); }
    Routine Loop();

    RoutineHandle loop_;
};

/// A string of lights.
class ChristmasLightControl final : public Component {
public:
    Ref<Skeleton> lightObj;
    /// Whether the loop has been started by an enabling.
    bool firstTime = false;

private:
    void OnEnable() override {
        firstTime = true;
        loop_.Stop();
        loop_ = StartRoutine(Loop());
    }
    void OnStart() override {
        if (!firstTime) loop_ = StartRoutine(Loop());
    }
    void OnDisable() override { loop_.Stop(); }
    Routine Loop();

    RoutineHandle loop_;
};

}  // namespace game
