#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace engine {

/// The recipe for an object tree, from which any number of copies can be made. Cheap to copy.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    /// `category` groups pooled copies for `Pool::DespawnCategory`.
    Template(std::string name, Builder build, std::string category = {});

    explicit operator bool() const { return recipe_ != nullptr; }

    /// Builds a copy under `parent` (null for the root), then gives its components `OnCreate` and `OnEnable`.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// Makes a template a resource, for the rest of the run.
    static void Register(const std::string& path, Template recipe);
    /// An empty template, and a logged error, when nothing is registered under `path`.
    [[nodiscard]] static Template Load(std::string_view path);

private:
    friend class Pool;

    struct Recipe {
        std::string name;
        Builder build;
        std::string category;
    };
    std::shared_ptr<const Recipe> recipe_;
};

/// Keeps despawned copies of templates for use again.
class Pool {
public:
    /// An active copy at a world position, with the template's rotation and scale. It gets `OnCreate` only when it is
    /// new, and `OnEnable` every time.
    static SceneObject& Spawn(const Template& recipe, Vec2 position, SceneObject* parent = nullptr);
    /// Deactivates the object and ends all the work that it and its descendants own or are the target of. Despawning
    /// twice does nothing; an object that did not come from the pool is destroyed.
    static void Despawn(SceneObject& object);
    static void DespawnCategory(std::string_view category);
};

}  // namespace engine
