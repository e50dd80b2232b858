#pragma once

/// The game's two shufflers, each with a generator of its own, and a small helper for components.

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/prelude.h"
#include "rules/deal.h"

namespace game {

/// Main thread only.
class MyUtility {
public:
    template <class List>
    static void ShuffleList(List& list) {
        rules::Shuffle(list, Chance());
    }
    [[nodiscard]] static rules::Chance Chance();
};

/// For one worker thread at a time.
class IListExtensions {
public:
    template <class List>
    static void Shuffle(List& list) {
        rules::Shuffle(list, [](int count) { return rng().Range(0, count); });
    }
    /// The first call seeds it, and must come from the main thread.
    static RandomGenerator& rng();
};

/// An entry of a list that is not empty, drawn with the engine's generator.
template <class List>
[[nodiscard]] auto& RandomEntry(List& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
T& GetOrAddComponent(Component& component) {
    T* existing = component.Object().Get<T>();
    return existing ? *existing : component.Object().Add<T>();
}

}  // namespace game
