/*
 * Keeps two separately seeded generators, so that shuffling on a worker thread never touches the
 * state from which the main thread draws.
 */
#include "game/flow/utilities.h"

#include "engine/core/static.h"

namespace game {
namespace {

RandomGenerator NewGenerator() {
    return RandomGenerator(Random::NewSeed());
}

Static<RandomGenerator> mainGenerator{NewGenerator};
Static<RandomGenerator> workerGenerator{NewGenerator};

}  // namespace

rules::Chance MyUtility::Chance() {
    return [](int count) { return mainGenerator->Range(0, count); };
}

RandomGenerator& IListExtensions::rng() {
    return *workerGenerator;
}

}  // namespace game
