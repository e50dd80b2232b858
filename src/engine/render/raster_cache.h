#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/art.h"

namespace engine {

/// Rasterises each picture once for the size shown, and keeps the results within a bound.
///
/// A picture at rest gets a raster of exactly its size. One that is turned, or whose size is changing, is served by any
/// that is close, and new ones come in steps, so that a tween does not rasterise on every frame.
class RasterCache {
public:
    static constexpr std::size_t kBudgetBytes = 48 << 20;

    enum class Fit { Exact, Close };
    /// `Prompt` hands slow work to another thread and makes do meanwhile.
    enum class Pace { Prompt, Complete };

    [[nodiscard]] static RasterCache& Instance();
    /// The next step at or above `scale`.
    [[nodiscard]] static float StepAbove(float scale);

    RasterCache();
    ~RasterCache();

    void BeginFrame(Pace pace);

    /// Whether something of this fingerprint, which covers its size, was also drawn in the last frame.
    [[nodiscard]] bool IsAtRest(std::uint64_t fingerprint);
    /// At the prompt pace this may be of another size than asked for, or null.
    [[nodiscard]] std::shared_ptr<const Raster> Get(const std::shared_ptr<const Art>& art, Vec2 pixels, Fit fit);
    void Prewarm(const std::shared_ptr<const Art>& art, Vec2 pixels);

    [[nodiscard]] std::size_t Bytes() const { return bytes_; }
    /// How many rasters have been made so far.
    [[nodiscard]] int MadeCount() const { return madeCount_; }
    /// How many rasters the background thread has still to hand over. Until it has, they are not in `Bytes()`.
    [[nodiscard]] int AwaitedCount() const { return awaitedCount_; }

private:
    class Worker;
    struct Entry {
        std::shared_ptr<const Raster> raster;
        std::int64_t lastFrame = 0;
    };
    struct Shelf {
        [[nodiscard]] Entry* Nearest(PixelPoint size);

        std::shared_ptr<const Art> art;
        std::vector<Entry> entries;
        bool awaitsWorker = false;
    };
    /// One bit a fingerprint. Two that share a bit cost no more than one needless raster.
    using Sightings = std::bitset<1 << 17>;

    Shelf& ShelfOf(const std::shared_ptr<const Art>& art);
    std::shared_ptr<const Raster> Use(Entry& entry) const;
    std::shared_ptr<const Raster> MakeNow(Shelf& shelf, PixelPoint size);
    void MakeLater(Shelf& shelf, PixelPoint size);
    Entry& Keep(Shelf& shelf, Raster raster);
    void Evict();

    std::unordered_map<const Art*, Shelf> shelves_;
    Sightings seenNow_;
    Sightings seenBefore_;
    Pace pace_ = Pace::Prompt;
    std::int64_t frame_ = 0;
    double secondsSpent_ = 0;
    std::size_t bytes_ = 0;
    int madeCount_ = 0;
    int awaitedCount_ = 0;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
