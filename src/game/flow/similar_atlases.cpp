#include "game/flow/similar_atlases.h"

#include <thread>

#include "game/flow/utilities.h"

namespace game {
namespace {

bool CanReplace(const AtlasData& candidate, const AtlasData& current) {
    return candidate.packid.size() == current.packid.size() &&
           std::ranges::find_first_of(candidate.packid, current.packid) == candidate.packid.end();
}

}  // namespace

struct SimilarAtlases::Worker {
    /// The thread's alone until it is joined.
    std::vector<const AtlasData*> found;
    std::jthread thread;
};

SimilarAtlases::SimilarAtlases() = default;
SimilarAtlases::~SimilarAtlases() = default;

void SimilarAtlases::FindAllSimilarAtlasDatas(const std::vector<AtlasData>& table, const AtlasData& current) {
    // Dropping the last worker joins it, so an older result never arrives late and the generator is never shared.
    findSimilarAtlasDatas_ = std::make_unique<Worker>();
    IListExtensions::rng();
    findSimilarAtlasDatas_->thread = std::jthread([&found = findSimilarAtlasDatas_->found, &table, current] {
        for (const AtlasData& atlas : table) {
            if (CanReplace(atlas, current)) found.push_back(&atlas);
        }
        IListExtensions::Shuffle(found);
    });
}

const AtlasData* SimilarAtlases::Next() {
    if (const auto worker = std::move(findSimilarAtlasDatas_)) {
        worker->thread.join();
        similarAtlasDatas_ = std::move(worker->found);
        lastSimilarAtlasIndex_ = 0;
    }
    if (similarAtlasDatas_.empty()) return nullptr;
    return similarAtlasDatas_[lastSimilarAtlasIndex_++ % similarAtlasDatas_.size()];
}

}  // namespace game
