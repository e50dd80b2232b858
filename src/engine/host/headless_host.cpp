/*
 * Plays the machine from memory: time moves only by the steps it is given, and events wait in a
 * queue until polled.
 */
#include "engine/host/headless_host.h"

#include <cmath>

namespace engine {

void HeadlessHost::Advance(double seconds) {
    realTime_ += seconds;
    // Each step is rounded to a whole tick, so many small ones may drift from `realTime_`.
    localTime.ticks += std::llround(seconds * DateTime::kTicksPerSecond);
}

void HeadlessHost::PollEvents(std::vector<HostEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void HeadlessHost::OnSoundPlayed(std::string_view clip, float volume, float pitch) {
    sounds.push_back({std::string(clip), volume, pitch});
}

void HeadlessHost::OnLogLine(LogLevel level, std::string_view message) {
    log.push_back({level, std::string(message)});
}

}  // namespace engine
