/*
 * Builds an install id from the UTC clock and a seeded random generator; it stores nothing, so
 * each call makes a new id.
 */
#include "sdk/attribution/user_id.h"

#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/time/calendar.h"
#include "sdk/prelude.h"

namespace sdk::VorelRMX {
namespace {

constexpr std::int64_t kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;

Static<RandomGenerator> rand{[] { return RandomGenerator(Random::NewSeed()); }};

}  // namespace

std::string Util::generateVorelRMXUserID() {
    // The division drops fractions: 1.2345 seconds after the epoch, the id starts with "1234-".
    std::string id =
        std::to_string((Calendar::UtcNow().ticks - DateTime::kUnixEpochTicks) / kTicksPerMillisecond) + "-";
    for (int i = 0; i < AUTO_ID_LENGTH; ++i) {
        id += AUTO_ID_ALPHABET[rand->Range(0, static_cast<int>(AUTO_ID_ALPHABET.size()))];
    }
    return id;
}

}  // namespace sdk::VorelRMX
