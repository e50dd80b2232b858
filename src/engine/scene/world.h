#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Holds the tree of objects and calls its components. Private to the engine: the rest sees `Scene`.
class World {
public:
    World();
    [[nodiscard]] static World& Current();

    [[nodiscard]] SceneObject& Root() { return *root_; }
    [[nodiscard]] const std::string& SceneName() const { return sceneName_; }

    void SetScenes(std::vector<SceneDefinition> scenes) { scenes_ = std::move(scenes); }
    /// Null, with a logged error, for an unknown name.
    [[nodiscard]] const SceneDefinition* FindScene(std::string_view name) const;
    std::shared_ptr<SceneLoad> BeginLoad(const SceneDefinition& scene);
    void Activate(const SceneDefinition& scene);

    void Build(const std::function<void()>& build);
    void OnAttached(Component& component);
    void OnEnabled(Component& component);
    void OnDoomed(SceneObject& object) { doomed_.emplace_back(object); }

    void Update() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
    void Animate() { RunPhase(Component::kAnimate, &Component::OnAnimate); }
    void Layout() { RunPhase(Component::kLayout, &Component::OnLayout); }
    void LayOutGui() { RunPhase(Component::kGui, &Component::OnGui); }
    /// Whether any component has an `OnGui` of its own.
    [[nodiscard]] bool HasGui() const { return !phases_[Component::kGui].empty(); }
    /// Destroys what was marked, and activates a scene that is ready.
    void EndFrame();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void DestroyEverything();

private:
    static Routine Preload(const SceneDefinition* scene, std::shared_ptr<SceneLoad> load);

    void RunPhase(Component::Phase phase, void (Component::*call)());
    /// Starts the newly enabled components and lists them for the calls of every frame.
    void Admit();
    void DestroyDoomed();
    void Notify(const std::function<void(Component&)>& notice);

    std::unique_ptr<SceneObject> root_;
    std::vector<SceneDefinition> scenes_;
    std::string sceneName_;
    const SceneDefinition* loadingScene_ = nullptr;
    std::shared_ptr<SceneLoad> load_;

    // Plain pointers are safe in these lists: components die only in DestroyDoomed, which prunes them.
    std::vector<Component*> unbuilt_;
    std::vector<Component*> incoming_;
    std::array<std::vector<Component*>, Component::kPhaseCount> phases_;
    std::vector<Ref<SceneObject>> doomed_;
    int buildDepth_ = 0;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
