#include "engine/render/raster_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/static.h"

namespace engine {
namespace {

/// A raster of more pixels would take much of a frame to make.
constexpr int kLargeArea = 200'000;
/// The stand-in for such a raster has about this many.
constexpr float kPreviewArea = 30'000;
/// Once a frame has spent this long on rasters, the rest arrive a frame or two late.
constexpr double kSecondsPerFrame = 0.008;
/// A close raster is this many times the size shown. Plain bilinear filtering holds up to twice.
constexpr float kCloseFrom = 0.92f;
constexpr float kCloseTo = 1.8f;

Static<RasterCache> cache;

bool IsClose(PixelPoint have, PixelPoint want) {
    const auto isClose = [](int a, int b) {
        return a == b + 1 || (float(a) >= float(b) * kCloseFrom && float(a) <= float(b) * kCloseTo);
    };
    return isClose(have.x, want.x) && isClose(have.y, want.y);
}

PixelPoint SteppedSize(const Art& art, PixelPoint size) {
    const Vec2 scale = Vec2(size) / art.NaturalSize();
    return RasterSizeFor(art.NaturalSize() * Vec2(RasterCache::StepAbove(scale.x), RasterCache::StepAbove(scale.y)));
}

PixelPoint PreviewSize(PixelPoint size) {
    return RasterSizeFor(Vec2(size) * std::sqrt(kPreviewArea / static_cast<float>(size.x * size.y)));
}

}  // namespace

/// The thread that makes rasters in the background.
class RasterCache::Worker {
public:
    struct Job {
        std::shared_ptr<const Art> art;
        PixelPoint size;
        Raster result;
    };

    void Add(Job job) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(job));
        wake_.notify_one();
    }

    std::vector<Job> TakeFinished() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(finished_, {});
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            job.result = job.art->Rasterize(job.size);
            lock.lock();
            finished_.push_back(std::move(job));
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> waiting_;
    std::vector<Job> finished_;
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

RasterCache& RasterCache::Instance() {
    return *cache;
}

float RasterCache::StepAbove(float scale) {
    constexpr float kStepsPerDoubling = 2;
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
}

RasterCache::RasterCache() = default;
RasterCache::~RasterCache() = default;

void RasterCache::BeginFrame(Pace pace) {
    if (worker_) {
        for (Worker::Job& job : worker_->TakeFinished()) {
            Shelf& shelf = ShelfOf(job.art);
            shelf.awaitsWorker = false;
            --awaitedCount_;
            Keep(shelf, std::move(job.result));
        }
    }
    if (bytes_ > kBudgetBytes) Evict();
    seenBefore_ = seenNow_;
    seenNow_.reset();
    pace_ = pace;
    secondsSpent_ = 0;
    ++frame_;
}

bool RasterCache::IsAtRest(std::uint64_t fingerprint) {
    const std::size_t bit = fingerprint % seenNow_.size();
    seenNow_[bit] = true;
    return seenBefore_[bit] || pace_ == Pace::Complete;
}

std::shared_ptr<const Raster> RasterCache::Get(const std::shared_ptr<const Art>& art, Vec2 pixels, Fit fit) {
    Shelf& shelf = ShelfOf(art);
    PixelPoint size = RasterSizeFor(pixels);
    Entry* nearest = shelf.Nearest(size);
    if (nearest) {
        const PixelPoint have = nearest->raster->Size();
        if (have == size || (fit == Fit::Close && IsClose(have, size))) return Use(*nearest);
    }
    // A picture seen for the first time most likely stays as it is, so it starts with its exact size.
    if (nearest && fit == Fit::Close) {
        size = SteppedSize(*art, size);
        nearest = shelf.Nearest(size);
        if (nearest->raster->Size() == size) return Use(*nearest);
    }

    const bool hasTime = secondsSpent_ < kSecondsPerFrame;
    if (pace_ == Pace::Complete || (hasTime && size.x * size.y <= kLargeArea)) return MakeNow(shelf, size);
    MakeLater(shelf, size);
    if (nearest) return Use(*nearest);
    return size.x * size.y > kLargeArea ? MakeNow(shelf, PreviewSize(size)) : nullptr;
}

void RasterCache::Prewarm(const std::shared_ptr<const Art>& art, Vec2 pixels) {
    Shelf& shelf = ShelfOf(art);
    const PixelPoint size = RasterSizeFor(pixels);
    const Entry* nearest = shelf.Nearest(size);
    if (!nearest || nearest->raster->Size() != size) MakeLater(shelf, size);
}

RasterCache::Entry* RasterCache::Shelf::Nearest(PixelPoint size) {
    // Too small looks worse than too large.
    const auto misfit = [](int have, int want) { return have >= want ? have - want : (want - have) * 8; };
    const auto nearest = std::ranges::min_element(entries, {}, [&](const Entry& entry) {
        return misfit(entry.raster->Size().x, size.x) + misfit(entry.raster->Size().y, size.y);
    });
    return nearest == entries.end() ? nullptr : &*nearest;
}

RasterCache::Shelf& RasterCache::ShelfOf(const std::shared_ptr<const Art>& art) {
    Shelf& shelf = shelves_[art.get()];
    if (!shelf.art) shelf.art = art;
    return shelf;
}

std::shared_ptr<const Raster> RasterCache::Use(Entry& entry) const {
    entry.lastFrame = frame_;
    return entry.raster;
}

std::shared_ptr<const Raster> RasterCache::MakeNow(Shelf& shelf, PixelPoint size) {
    const auto start = std::chrono::steady_clock::now();
    const Entry& entry = Keep(shelf, shelf.art->Rasterize(size));
    secondsSpent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return entry.raster;
}

void RasterCache::MakeLater(Shelf& shelf, PixelPoint size) {
    // One job a picture, or dragging the window's edge would queue a background for every size it passes.
    if (std::exchange(shelf.awaitsWorker, true)) return;
    if (!worker_) worker_ = std::make_unique<Worker>();
    ++awaitedCount_;
    worker_->Add({shelf.art, size, Raster()});
}

RasterCache::Entry& RasterCache::Keep(Shelf& shelf, Raster raster) {
    ++madeCount_;
    bytes_ += raster.WithMargin().size_bytes();
    return shelf.entries.emplace_back(Entry{std::make_shared<const Raster>(std::move(raster)), frame_});
}

/// Drops the rasters unused for longest, but none that is on screen, until a quarter of the budget is free.
void RasterCache::Evict() {
    std::vector<Entry*> unused;
    for (auto& [art, shelf] : shelves_) {
        for (Entry& entry : shelf.entries) {
            if (entry.lastFrame < frame_) unused.push_back(&entry);
        }
    }
    std::ranges::sort(unused, {}, &Entry::lastFrame);
    for (Entry* entry : unused) {
        if (bytes_ <= kBudgetBytes / 4 * 3) break;
        bytes_ -= entry->raster->WithMargin().size_bytes();
        entry->raster.reset();
    }
    for (auto& [art, shelf] : shelves_) std::erase_if(shelf.entries, [](const Entry& entry) { return !entry.raster; });
}

}  // namespace engine
