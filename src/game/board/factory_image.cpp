/*
 * Fills a holder with a level's pictures, either drawn at random from sprite packs or taken from a
 * saved level, and creates such holders from templates. Each load replaces the list and the atlas
 * data, and both can be read back for saving.
 */
#include "game/board/factory_image.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "rules/deal.h"

namespace game {

// The id becomes part of the resource path, so pack 3 is loaded from "Items/image3".
std::shared_ptr<const SpriteAtlas> FactoryImage::GetSpriteAtlas(int id) {
    return SpriteAtlas::Load(fmt::format("Items/image{}", id));
}

void FactoryImage::LoadSpritesToList(const AtlasData& atlasData) {
    SpriteList.clear();
    currentAtlasData_ = atlasData;
    const auto chance = [](int count) { return Random::Range(0, count); };
    // Packs and counts are paired by position, and the shorter list sets the limit: three packs
    // with two counts load only the first two.
    for (std::size_t i = 0; i < std::min(atlasData.packid.size(), atlasData.count.size()); ++i) {
        const auto pack = GetSpriteAtlas(atlasData.packid[i]);
        if (!pack) continue;
        for (const int number : rules::DrawPictureNumbers(pack->Count(), atlasData.count[i], chance)) {
            AddPicture(atlasData.packid[i], number);
        }
    }
}

void FactoryImage::LoadSpritesToList(const CurrentLevelData& saved) {
    SpriteList.clear();
    currentAtlasData_ = saved.atlasData.value_or(AtlasData{});
    for (const SpriteSaveData& picture : saved.spriteSaveList) AddPicture(picture.pID, picture.sID);
}

// The counts go with the similar packs by position. CurrentAtlasData then returns this mixture,
// not either of the two arguments.
void FactoryImage::LoadSimilarSpritesToList(const AtlasData& similarAtlasData, const AtlasData& atlasData) {
    LoadSpritesToList(AtlasData{.packid = similarAtlasData.packid, .count = atlasData.count});
}

// A missing pack or sprite is logged and skipped, so the list can end up shorter than what was
// asked for.
void FactoryImage::AddPicture(int packID, int number) {
    const auto pack = GetSpriteAtlas(packID);
    if (Sprite sprite = pack ? pack->Get(std::to_string(number)) : Sprite()) {
        SpriteList.push_back({.sID = number, .pID = packID, .sprite = std::move(sprite)});
    } else {
        Log::Info("Sprite Is Null!!!!!!!!!!!!!!!!!!!");
    }
}

// Keeps the order of the list, because a picture's position is its id and loading the saved list
// appends in the same order.
std::vector<SpriteSaveData> FactoryImage::SpriteSaveList() const {
    std::vector<SpriteSaveData> list;
    list.reserve(SpriteList.size());
    for (const SpriteData& picture : SpriteList) list.push_back({.sID = picture.sID, .pID = picture.pID});
    return list;
}

FactoryImage& ControllerFactory::CreateFactory() const {
    return *PrefabFactoryBase.Instantiate().Get<FactoryImage>();
}

// A position with no template in the list falls back to the base holder.
FactoryImage& ControllerFactory::CreateFactory(int assetID) const {
    const Template* recipe = EntryAt(PrefabFactoryImageList, assetID);
    return recipe ? *recipe->Instantiate().Get<FactoryImage>() : CreateFactory();
}

}  // namespace game
