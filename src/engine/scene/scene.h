#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A scene by name. `build` makes its objects with `SceneObject::Create`.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
    /// Optional work that makes the activation quick, such as warming caches. Runs while the scene loads.
    std::function<Routine()> preload;
};

/// A scene on its way in.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    /// Stops at `kReadyProgress` until the scene is activated.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

enum class Inactive { Skip, Include };

/// The objects that are loaded now.
class Scene {
public:
    [[nodiscard]] static const std::string& Name();

    /// Loads a scene over the next frames. Its activation, at the end of a frame, destroys every root object that is
    /// not kept across scenes. Null, with a logged error, for an unknown name.
    static std::shared_ptr<SceneLoad> Load(std::string_view name);

    /// Runs `build`, holding back the new components' `OnCreate` until it has set all their fields.
    static void Build(const std::function<void()>& build);

    /// The invisible parent of all root objects.
    [[nodiscard]] static const SceneObject& Root();

    template <class T>
    [[nodiscard]] static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        auto all = Root().GetAllInChildren<T>();
        if (inactive == Inactive::Skip) {
            std::erase_if(all, [](const T* found) { return !found->Object().IsActiveInHierarchy(); });
        }
        return all;
    }
    template <class T>
    [[nodiscard]] static T* Find(Inactive inactive = Inactive::Skip) {
        const auto all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }
};

}  // namespace engine
