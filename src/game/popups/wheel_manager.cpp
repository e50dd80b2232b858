/*
 * Picks a spin time, works out the total angle that ends on the wanted position, and starts a
 * routine that turns the wheel there frame by frame along a random curve. `SpinTheWheel` returns
 * the duration at once, while the wheel is still turning. `ResetWheel` sets only the rotation and
 * does not stop a running turn.
 */
#include "game/popups/wheel_manager.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/flow/utilities.h"

namespace game {
namespace {

constexpr int kFullTurn = 360;
constexpr float kDegreesPerSecond = 3 * kFullTurn;
constexpr float kLandingOffset = 45;

}  // namespace

float WheelManager::SpinTheWheel(int winID) {
    // Whole seconds make whole turns, three in each, so the length of the spin does not shift
    // where the wheel rests.
    const auto spinTime = static_cast<float>(Random::Range(minSpinTime, maxSpinTime));
    StartRoutine(Turn(LandingAngle(winID, spinTime), spinTime));
    return spinTime;
}

void WheelManager::ResetWheel() {
    rotateWheel->SetRotation(0);
}

Curve WheelManager::CreateSampleAnimation() {
    return {{{.time = 0, .value = 0}, {.time = 1, .value = 1}}};
}

float WheelManager::LandingAngle(int winID, float spinTime) const {
    const float turns = spinTime * (spinDirection == SpinDirection::Clockwise ? kDegreesPerSecond : -kDegreesPerSecond);
    if (winID < 0 || winID >= std::ssize(listItemAngle)) {
        Log::Error("The wheel has no position {}", winID);
        return turns;
    }
    // Eight positions give a sector of 45 and an even sector of 44, so a clockwise spin of 3
    // seconds to an angle of 90 covers 3240 + 90 - 44 + 45 = 3331 degrees. An empty list has
    // already returned above, so the division never meets a zero.
    const int sector = kFullTurn / static_cast<int>(listItemAngle.size());
    const int evenSector = sector - sector % 2;
    return turns + listItemAngle[winID] - static_cast<float>(evenSector) + kLandingOffset;
}

Routine WheelManager::Turn(float landingAngle, float spinTime) {
    if (spinCurves.empty()) {
        Log::Warning("No spin animation curves defined! Creating and using an example curve...");
        spinCurves.push_back(CreateSampleAnimation());
    }
    const Curve curve = RandomEntry(spinCurves);
    float elapsed = 0;
    while (elapsed < spinTime) {
        rotateWheel->SetRotation(-landingAngle * curve.Evaluate(elapsed / spinTime));
        elapsed += Time::DeltaTime();
        co_await EndOfFrame();
    }
    // After a long last frame the wheel would otherwise rest short of the prize that is paid.
    rotateWheel->SetRotation(-landingAngle);
}

}  // namespace game
