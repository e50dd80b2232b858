#pragma once

/// The level's countdown.

#include "game/flow/singleton.h"

namespace game {

class ControllerTime final : public Singleton<ControllerTime> {
public:
    /// With this many seconds or fewer the clock turns red, and a win earns no bonus.
    static constexpr float kLowTime = 10;

    /// Seconds left, never below 0.
    [[nodiscard]] float TimeCounter() const { return timeCounter_; }
    void SetTimeCounter(float seconds);

private:
    void OnUpdate() override;

    float timeCounter_ = 0;
};

}  // namespace game
