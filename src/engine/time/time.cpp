/*
 * Keeps one shared set of clocks for the engine. BeginFrame moves both clocks on and counts a
 * frame; the getters for time, delta and frame return what it stored, so their answers hold until
 * its next call. RealTime differs: it asks the host anew each time.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/host/application.h"
#include "engine/host/host.h"

namespace engine {
namespace {

struct Clocks {
    double launchTime = Application::CurrentHost().RealTime();
    double game = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int targetFrameRate = -1;
    int vSyncCount = 0;
};
Static<Clocks> clocks;

}  // namespace

float Time::DeltaTime() {
    return clocks->delta;
}

float Time::UnscaledDeltaTime() {
    return clocks->unscaledDelta;
}

double Time::GameTime() {
    return clocks->game;
}

double Time::UnscaledTime() {
    return clocks->unscaled;
}

double Time::RealTime() {
    // Read in its own statement before the host is asked. If this access creates the clocks, the
    // launch time is still taken first and the difference cannot be negative.
    const double launchTime = clocks->launchTime;
    return Application::CurrentHost().RealTime() - launchTime;
}

std::int64_t Time::FrameCount() {
    return clocks->frame;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which stops game time while unscaled time runs on.
    clocks->scale = std::max(0.f, scale);
}

int Time::TargetFrameRate() {
    return clocks->targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    clocks->targetFrameRate = framesPerSecond;
}

int Time::VSyncCount() {
    return clocks->vSyncCount;
}

void Time::SetVSyncCount(int count) {
    clocks->vSyncCount = count;
}

void Time::BeginFrame(double elapsed) {
    // After a 2 s hitch at scale 0.5, unscaled time gains a third of a second and game time a
    // sixth. A negative elapsed counts as 0, so neither clock runs back.
    const double unscaled = std::clamp(elapsed, 0.0, kLongestFrame);
    const double scaled = unscaled * clocks->scale;
    clocks->unscaled += unscaled;
    clocks->game += scaled;
    clocks->unscaledDelta = static_cast<float>(unscaled);
    clocks->delta = static_cast<float>(scaled);
    ++clocks->frame;
}

}  // namespace engine
