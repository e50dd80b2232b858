#include "engine/net/asset_bundle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/net/crypto.h"
#include "engine/net/web_request.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Archive = Owned<zip_t, zip_discard>;

constexpr WebOptions kDownloadOptions{.timeout = 60, .maxBytes = AssetBundle::kMaxPackedBytes, .allowFiles = false};
constexpr std::size_t kReadableNameLength = 64;
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::string_view kBundleExtension = ".zip";
constexpr const char* kCacheFolderName = "cache";

/// The cache files that requests are getting, which a clean-up leaves alone. Requests end on their own threads.
struct Fetching {
    std::mutex mutex;
    std::multiset<std::string> files;
} fetching;

std::string StartFetching(std::string cacheFile) {
    const std::scoped_lock lock(fetching.mutex);
    fetching.files.insert(cacheFile);
    return cacheFile;
}

void EndFetching(const std::string& cacheFile) {
    const std::scoped_lock lock(fetching.mutex);
    fetching.files.erase(fetching.files.find(cacheFile));
}

Archive OpenArchive(std::string_view bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) zip_source_free(source);
    return Archive(archive);
}

// Counts what really comes out, since the sizes that a zip declares may lie. Reading to the end verifies the checksum.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
    if (!file) return std::nullopt;
    std::string text;
    std::array<char, kChunkBytes> chunk;
    while (text.size() <= maxBytes) {
        const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size());
        if (count == 0) return text;
        if (count < 0) break;
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

std::string_view Stem(std::string_view entryName) {
    const std::string_view fileName = entryName.substr(entryName.rfind('/') + 1);
    return fileName.substr(0, fileName.rfind('.'));
}

// The encoding leaves no separator in the name, and the digest keeps shortened names apart.
std::string CacheFileOf(std::string_view cacheName) {
    return fmt::format("{}/{}/{}-{}.zip", Application::DataFolder(), kCacheFolderName,
                       UrlEncode(cacheName).substr(0, kReadableNameLength), HexDigest(DigestKind::Md5, cacheName));
}

/// Whether `fileName` is one that CacheFileOf gives.
bool IsCacheFileName(std::string_view fileName) {
    constexpr std::size_t kDigestLength = 32;
    constexpr std::size_t kLeast = 1 + kDigestLength + kBundleExtension.size();
    if (!fileName.ends_with(kBundleExtension) || fileName.size() < kLeast) return false;
    fileName.remove_suffix(kBundleExtension.size());
    const std::string_view digest = fileName.substr(fileName.size() - kDigestLength);
    const std::string_view readable = fileName.substr(0, fileName.size() - kDigestLength - 1);
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto isEncoded = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-_.~%", c);
    };
    return fileName[readable.size()] == '-' && readable.size() <= kReadableNameLength &&
           std::ranges::all_of(digest, isDigit) && std::ranges::all_of(readable, isEncoded);
}

BundleRequest::Result Unpacked(std::string_view zip) {
    BundleRequest::Result result;
    if (auto bundle = AssetBundle::Unpack(zip, result.error)) {
        result.bundle = std::make_shared<AssetBundle>(std::move(*bundle));
    }
    return result;
}

/// The pack's file in the cache of the data folder, by its name there.
std::string InTheCache(const std::string& cacheFile) {
    return fmt::format("{}/{}", kCacheFolderName, std::filesystem::path(cacheFile).filename().string());
}

/// A bundle over the bound was never cached by the game, and reading it whole would hold a start for as long as its
/// size and take as much memory; only a plain file is removed, never a link. It is `file` of the folder `within`, and
/// named `cacheFile`.
void RemoveOversizedBundle(int within, const std::string& file, const std::string& cacheFile) {
    struct stat status {};
    const bool isPlain = fstatat(within, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
    if (isPlain && unlinkat(within, file.c_str(), 0) == 0) {
        Log::Warning("The cached bundle {} is over {} bytes, more than a bundle may hold; it was removed", cacheFile,
                     AssetBundle::kMaxPackedBytes);
    } else {
        Log::Warning("The cached bundle {} is over {} bytes, more than a bundle may hold, and is not read", cacheFile,
                     AssetBundle::kMaxPackedBytes);
    }
}

BundleRequest::Result Obtain(const WebTransfer& transfer, const std::string& cacheFile, DataFolder* folder,
                             const BackgroundJob::Cancelled& cancelled) {
    // In the folder that the game holds, never by the name, which could lead elsewhere by now; none once it is lost.
    const Descriptor held = folder ? folder->Hold() : Descriptor();
    const int within = held ? held.Get() : AT_FDCWD;
    const std::string file = held ? InTheCache(cacheFile) : cacheFile;
    const bool mayRead = !folder || held;
    // Read within the bound of a download, as that is all that a bundle may hold.
    if (const auto cached = mayRead ? ReadFile(within, file, nullptr, AssetBundle::kMaxPackedBytes) : std::nullopt) {
        if (auto result = Unpacked(*cached); result.bundle) return result;
    } else if (mayRead && errno == EFBIG) {
        RemoveOversizedBundle(within, file, cacheFile);
    }
    const WebResponse response = transfer.Run(cancelled);
    if (!response.Succeeded()) return {.error = response.error};
    auto result = Unpacked(response.body);
    if (!result.bundle) return result;
    // The cache is made only in the data folder that the game holds, never in another put under its name.
    if (folder && !folder->Reclaim()) {
        Log::Warning("Cannot cache a bundle: {}", folder->Loss());
        return result;
    }
    // Held again, as the folder may have been made again since.
    const Descriptor now = folder ? folder->Hold() : Descriptor();
    std::string reason;
    if (folder && !now) {
        Log::Warning("Cannot cache a bundle: {}", folder->Loss());
    } else if (!(now ? WriteFile(now.Get(), InTheCache(cacheFile), response.body, &reason)
                     : WriteFile(cacheFile, response.body, &reason))) {
        Log::Warning("Cannot cache a bundle: {}", reason);
    }
    return result;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::Unpack(std::string_view zip, std::string& reason) {
    const Archive archive = OpenArchive(zip);
    if (!archive) {
        reason = "the bundle is not a whole zip";
        return std::nullopt;
    }
    AssetBundle bundle;
    std::size_t room = kMaxUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.get(), index, 0);
        auto text = name ? ReadEntry(archive.get(), index, room) : std::nullopt;
        if (!text) {
            reason = fmt::format("entry {} of the bundle is corrupt or too large", index);
            return std::nullopt;
        }
        room -= text->size();
        bundle.texts_.emplace(name, std::move(*text));
    }
    return bundle;
}

const std::string* AssetBundle::FindText(std::string_view name) const {
    if (const auto exact = texts_.find(name); exact != texts_.end()) return &exact->second;
    for (const auto& [entryName, text] : texts_) {
        if (Stem(entryName) == name) return &text;
    }
    return nullptr;
}

BundleRequest::BundleRequest(Address address, std::string_view cacheName)
    : job_([result = result_, transfer = WebTransfer(std::move(address), kDownloadOptions),
            cacheFile = StartFetching(CacheFileOf(cacheName)),
            folder = Application::Data()](const BackgroundJob::Cancelled& cancelled) {
          *result = Obtain(transfer, cacheFile, folder.get(), cancelled);
          EndFetching(cacheFile);
      }) {}

void BundleRequest::RemoveCachedBundlesBut(const std::vector<std::string>& keptNames) {
    std::set<std::string> kept;
    for (const std::string& name : keptNames) kept.insert(std::filesystem::path(CacheFileOf(name)).filename().string());
    {
        const std::scoped_lock lock(fetching.mutex);
        for (const std::string& file : fetching.files) kept.insert(std::filesystem::path(file).filename().string());
    }
    // Nor in another folder put under the data folder's name, such as a second copy's.
    if (const auto folder = Application::Data(); folder && !folder->IsHeld()) return;
    // Only the folder itself, never one that a link leads to: the files there are not the game's to remove.
    const std::string cache = fmt::format("{}/{}", Application::DataFolder(), kCacheFolderName);
    const auto data = Application::Data();
    const Descriptor held = data ? data->Hold() : Descriptor();
    if (data && !held) return;
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    const int descriptor = held ? openat(held.Get(), kCacheFolderName, kFlags) : open(cache.c_str(), kFlags);
    if (descriptor < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            Log::Warning("{} is not a folder, so no bundle is removed from it", cache);
        return;
    }
    const Owned<DIR, closedir> folder(fdopendir(descriptor));
    if (!folder) {
        close(descriptor);
        return;
    }
    std::vector<std::string> removed;
    while (const dirent* entry = readdir(folder.get())) {
        // A draft that a crash has left is removed with its bundle.
        const std::string name = entry->d_name;
        std::string_view bundle = name;
        if (bundle.ends_with(kDraftEnding)) bundle.remove_suffix(kDraftEnding.size());
        struct stat status {};
        if (IsCacheFileName(bundle) && !kept.contains(std::string(bundle)) &&
            fstatat(descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
            removed.push_back(name);
        }
    }
    for (const std::string& name : removed) {
        if (unlinkat(descriptor, name.c_str(), 0) == 0) {
            Log::Info("Removed the cached bundle {}", name);
        } else if (errno != ENOENT) {
            Log::Warning("Cannot remove the cached bundle {}/{}: {}", cache, name,
                         std::generic_category().message(errno));
        }
    }
}

}  // namespace engine
