#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace engine {

/// Sixty-four bits that stand for the values: enough that two keys of a cache never meet.
template <class... Values>
[[nodiscard]] std::uint64_t Fingerprint(const Values&... values) {
    std::uint64_t print = 0;
    const auto mix = [&print](std::uint64_t hash) {
        constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
        print = (print + hash + 1) * kGoldenRatio;
        print = (print ^ print >> 32) * kGoldenRatio;
        print ^= print >> 29;
    };
    (mix(std::hash<Values>{}(values)), ...);
    return print;
}

/// Keeps what was used lately, by fingerprint. When the young generation is full it becomes the old one, and what has
/// not been asked for since the last such turn is dropped. A value tells its size with `Bytes()`.
template <class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t generationBytes) : generationBytes_(generationBytes) {}

    template <class Make>
    std::shared_ptr<const Value> Get(std::uint64_t key, const Make& make) {
        if (const auto found = young_.find(key); found != young_.end()) return found->second;
        auto old = old_.extract(key);
        auto value = old ? std::move(old.mapped()) : std::make_shared<const Value>(make());
        if (old) oldBytes_ -= value->Bytes();
        if (youngBytes_ > generationBytes_) {
            old_ = std::exchange(young_, {});
            oldBytes_ = std::exchange(youngBytes_, 0);
        }
        youngBytes_ += value->Bytes();
        young_.emplace(key, value);
        return value;
    }

    /// What both generations keep, by the values' own count.
    [[nodiscard]] std::size_t Bytes() const { return youngBytes_ + oldBytes_; }

private:
    using Generation = std::unordered_map<std::uint64_t, std::shared_ptr<const Value>>;

    Generation young_;
    Generation old_;
    std::size_t youngBytes_ = 0;
    std::size_t oldBytes_ = 0;
    std::size_t generationBytes_;
};

}  // namespace engine
