#pragma once

/// The pictures of a level, and the factory of their holders.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/data/saved_records.h"
#include "game/flow/singleton.h"

namespace game {

/// Picture number `sID` of pack `pID`.
struct SpriteData {
    int sID = 0;
    int pID = 0;
    Sprite sprite;
};

class FactoryImage final : public Component {
public:
    /// Null when there is no such pack.
    [[nodiscard]] static std::shared_ptr<const SpriteAtlas> GetSpriteAtlas(int id);

    /// Draws each pack's count of pictures at random.
    void LoadSpritesToList(const AtlasData& atlasData);
    /// Takes the pictures of a saved level, in their saved order.
    void LoadSpritesToList(const CurrentLevelData& saved);
    /// Draws from the packs of `similarAtlasData` as many pictures as `atlasData` has.
    void LoadSimilarSpritesToList(const AtlasData& similarAtlasData, const AtlasData& atlasData);

    /// What a saved level keeps of the pictures.
    [[nodiscard]] const AtlasData& CurrentAtlasData() const { return currentAtlasData_; }
    [[nodiscard]] std::vector<SpriteSaveData> SpriteSaveList() const;

    /// By picture id.
    std::vector<SpriteData> SpriteList;

private:
    void AddPicture(int packID, int number);

    AtlasData currentAtlasData_;
};

class ControllerFactory final : public Singleton<ControllerFactory> {
public:
    /// An empty holder on a new object, which the caller destroys.
    [[nodiscard]] FactoryImage& CreateFactory() const;
    /// The same from the template at that position of the list, when there is one.
    [[nodiscard]] FactoryImage& CreateFactory(int assetID) const;

    Template PrefabFactoryBase{"FactoryImage", [](SceneObject& root) { root.Add<FactoryImage>(); }};
    std::vector<Template> PrefabFactoryImageList;
};

}  // namespace game
