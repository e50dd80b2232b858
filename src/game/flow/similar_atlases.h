#pragma once

/// The atlases that the change-images booster hands out in turn, found on a worker thread at each level load.

#include <memory>
#include <vector>

#include "game/data/tables.h"

namespace game {

class SimilarAtlases {
public:
    SimilarAtlases();
    ~SimilarAtlases();

    /// Starts the search for the atlases of `table` that have as many packs as `current` and share none with it.
    /// `table` must stay unchanged for as long as this object lives.
    void FindAllSimilarAtlasDatas(const std::vector<AtlasData>& table, const AtlasData& current);
    /// Waits for the search when it is still running. Null when no atlas qualifies.
    [[nodiscard]] const AtlasData* Next();

private:
    struct Worker;

    std::unique_ptr<Worker> findSimilarAtlasDatas_;
    std::vector<const AtlasData*> similarAtlasDatas_;
    std::size_t lastSimilarAtlasIndex_ = 0;
};

}  // namespace game
