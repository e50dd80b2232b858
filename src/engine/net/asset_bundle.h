#pragma once

/// Bundles: zips of text files, downloaded once and then served from a cache in the data folder.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/address.h"
#include "engine/net/background_job.h"

namespace engine {

/// Unpacked in memory only, so the name of an entry is never used as a path.
class AssetBundle {
public:
    static constexpr std::size_t kMaxPackedBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxUnpackedBytes = 64 * 1024 * 1024;

    /// None when the zip is cut off, corrupt or too large; `reason` then says why.
    [[nodiscard]] static std::optional<AssetBundle> Unpack(std::string_view zip, std::string& reason);

    /// By an entry's whole name, or by its file name without folder and extension. Null when there is none.
    [[nodiscard]] const std::string* FindText(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

/// Gets a bundle from the cache, or else over http or https. Only a bundle that unpacks whole is cached.
class BundleRequest {
public:
    /// `cacheName` tells bundles apart and may be any text.
    BundleRequest(Address address, std::string_view cacheName);

    [[nodiscard]] bool IsDone() const { return job_.IsDone(); }
    Routine Wait() const { return job_.Wait(); }

    /// Removes every cached bundle whose name is not among these, save those that a request is getting now.
    static void RemoveCachedBundlesBut(const std::vector<std::string>& keptNames);

    /// Only once it is done. Null after a failure, which `Error` explains.
    [[nodiscard]] std::shared_ptr<const AssetBundle> Bundle() const { return result_->bundle; }
    [[nodiscard]] const std::string& Error() const { return result_->error; }

    struct Result {
        std::shared_ptr<const AssetBundle> bundle;
        std::string error;
    };

private:
    std::shared_ptr<Result> result_ = std::make_shared<Result>();
    BackgroundJob job_;
};

}  // namespace engine
