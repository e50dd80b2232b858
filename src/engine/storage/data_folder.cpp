#include "engine/storage/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <utility>

#include <acl/libacl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "engine/storage/descriptor.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

/// As many as the kernel follows.
constexpr int kMostLinks = 40;
/// SQLite opens no file whose full path, links followed, is over 512 bytes: the store, with its name and the endings of
/// the files beside it, would never keep anything. The bound leaves room for those names.
constexpr std::size_t kLongestPath = 480;
constexpr mode_t kOwnerAlone = S_IRWXU;
/// The folders made above a new one: as the umask gives, but never open to others' writes, which could swap it away.
constexpr mode_t kOthersMayRead = S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH;
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;
constexpr mode_t kPermissions = 07777;
/// Room for one entry of the password or group database, as the C library suggests when it does not say.
constexpr std::size_t kEntryBytes = 16 * 1024;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::deque<std::string> PartsOf(std::string_view path) {
    std::deque<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool IsForeign(const struct stat& status) {
    return status.st_uid != geteuid() && status.st_uid != 0;
}

/// Whose checks a way passes.
enum class Checks {
    /// Any way that can be followed.
    None,
    /// No folder or link on it that another user could change.
    Owners,
};

/// The way to a folder, links followed, as far as it exists.
struct Way {
    /// The deepest folder of it that exists, open as a path.
    Descriptor deepest;
    /// Its full path, links followed.
    std::string reached;
    /// The folders below it still to be made, in order.
    std::vector<std::string> missing;
    /// Why the way may not be taken: a step that another user could change; or, with `error`, the step that could not
    /// be looked at.
    std::string refusal;
    int error = 0;
    /// Said in place of the error's own text when that would mislead.
    std::string note;
    /// The longest name of a folder that the file system of the deepest folder takes.
    std::size_t nameBound = NAME_MAX;

    [[nodiscard]] std::string FullPath() const {
        std::string path = reached == "/" ? "" : reached;
        for (const std::string& name : missing) path += "/" + name;
        return path.empty() ? "/" : path;
    }
};

/// The folders reached, from the root.
struct Reached {
    std::vector<Descriptor> folders;
    std::vector<std::string> names;

    [[nodiscard]] std::string Path() const {
        std::string path;
        for (const std::string& name : names) path += "/" + name;
        return path.empty() ? "/" : path;
    }
    [[nodiscard]] std::string PathOf(const std::string& step) const {
        return names.empty() ? "/" + step : Path() + "/" + step;
    }
    void Pop() {
        folders.pop_back();
        names.pop_back();
    }
};

/// The longest name that the file system of the folder `here` takes.
std::size_t LongestName(int here) {
    struct statfs system {};
    return fstatfs(here, &system) == 0 && system.f_namelen > 0 ? static_cast<std::size_t>(system.f_namelen) : NAME_MAX;
}

Way Fail(Way way, int error, std::string step) {
    way.error = error;
    way.refusal = std::move(step);
    return way;
}

/// The name of the group `group`, or its number when it has none.
std::string GroupName(gid_t group) {
    std::string buffer(kEntryBytes, '\0');
    struct group entry {};
    struct group* found = nullptr;
    getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found);
    return found ? std::string(found->gr_name) : std::to_string(group);
}

/// The name of the user `user`, or its number when it has none.
std::string UserName(uid_t user) {
    std::string buffer(kEntryBytes, '\0');
    struct passwd entry {};
    struct passwd* found = nullptr;
    getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
    return found ? std::string(found->pw_name) : std::to_string(user);
}

/// Whether a user other than `owner` has `group` as first group in the password database, and so is in it without
/// being on its member list. A database that cannot be read whole, as one that never lists the owner, is taken to hold
/// such a user.
bool IsAnotherUsersFirstGroup(uid_t owner, gid_t group) {
    // The C library keeps one place in the database for the whole process, which other threads may look at too.
    static std::mutex reading;
    const std::lock_guard lock(reading);
    setpwent();
    std::string buffer(kEntryBytes, '\0');
    bool ownerSeen = false;
    bool another = false;
    while (!another) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        const int error = getpwent_r(&entry, buffer.data(), buffer.size(), &found);
        if (error == ENOENT) break;
        if (error != 0 || !found) {
            another = true;
        } else if (found->pw_uid == owner) {
            ownerSeen = true;
        } else {
            another = found->pw_gid == group;
        }
    }
    endpwent();
    return another || !ownerSeen;
}

/// Whether an entry of the group database other than the first for `group` gives it a member other than `owner`: the
/// system grants a group by its number, to every member of every entry that has it. A database that cannot be read
/// whole is taken to hold such an entry.
bool HasAnotherMember(const char* owner, gid_t group) {
    static std::mutex reading;
    const std::lock_guard lock(reading);
    setgrent();
    std::string buffer(kEntryBytes, '\0');
    bool another = false;
    while (!another) {
        struct group entry {};
        struct group* found = nullptr;
        const int error = getgrent_r(&entry, buffer.data(), buffer.size(), &found);
        if (error == ENOENT) break;
        if (error != 0 || !found) {
            another = true;
        } else if (found->gr_gid == group) {
            for (char** member = found->gr_mem; *member && !another; ++member) {
                another = std::string_view(*member) != owner;
            }
        }
    }
    endgrent();
    return another;
}

/// Whether `group` is the owner's own: the owner's first group, of the owner's name, with no other member in any entry
/// that has its number, and the first group of no other user. A group that cannot be looked up is taken to be shared.
bool IsOwnersOwnGroup(uid_t ownerId, gid_t groupId) {
    std::string userBuffer(kEntryBytes, '\0');
    struct passwd user {};
    struct passwd* owner = nullptr;
    getpwuid_r(ownerId, &user, userBuffer.data(), userBuffer.size(), &owner);
    std::string groupBuffer(kEntryBytes, '\0');
    struct group entry {};
    struct group* group = nullptr;
    getgrgid_r(groupId, &entry, groupBuffer.data(), groupBuffer.size(), &group);
    if (!owner || !group || owner->pw_gid != groupId || std::string_view(owner->pw_name) != group->gr_name) {
        return false;
    }
    return !HasAnotherMember(owner->pw_name, groupId) && !IsAnotherUsersFirstGroup(ownerId, groupId);
}

struct AccessListFree {
    void operator()(void* held) const { acl_free(held); }
};
/// What the access list library gives, freed with it.
template <class T>
using Freed = std::unique_ptr<T, AccessListFree>;
using AccessList = Freed<std::remove_pointer_t<acl_t>>;

/// The access list of the folder open as `folder`; null, with errno, when it cannot be read. On a file system without
/// access lists, ENOTSUP.
AccessList AccessListOf(int folder) {
    if (const Descriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); readable) {
        return AccessList(acl_get_fd(readable.Get()));
    }
    // A folder that may only be searched: the link that the system keeps to the descriptor leads to the same folder.
    return AccessList(acl_get_file(OpenFileLink(folder).c_str(), ACL_TYPE_ACCESS));
}

/// Who other than its owner may write to the folder open as `folder`, which `status` describes, as a sentence that
/// names it `what`: every user, the users of a group other than the owner's own, or a user or group that its access
/// list names. Empty when none may. An access list that cannot be read is a sentence too: who may write cannot be told.
std::string OthersWhoMayWrite(int folder, const struct stat& status, std::string_view what) {
    if ((status.st_mode & S_IWOTH) != 0) return fmt::format("every user may write to {}", what);
    // With an access list, the group's bits of the mode are its mask, beyond which none of the users and groups that
    // it names, nor the folder's group, may write.
    if ((status.st_mode & S_IWGRP) == 0) return {};
    const auto group = [&](gid_t id, std::string_view by) {
        return IsOwnersOwnGroup(status.st_uid, id)
                   ? std::string()
                   : fmt::format("the users of the group {} may write to {}{}", GroupName(id), what, by);
    };
    const auto unreadable = [what] {
        return fmt::format("the access list of {} cannot be read ({}), so who may write to it cannot be told", what,
                           Reason(errno));
    };
    const AccessList list = AccessListOf(folder);
    if (!list && errno == ENOTSUP) return group(status.st_gid, "");
    if (!list) {
        return unreadable();
    }
    constexpr std::string_view kByTheList = ", as its access list says";
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(list.get(), which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_permset_t permissions = nullptr;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0) {
            return unreadable();
        }
        if (acl_get_perm(permissions, ACL_WRITE) != 1) continue;
        std::string others;
        if (tag == ACL_USER || tag == ACL_GROUP) {
            const Freed<void> qualifier(acl_get_qualifier(entry));
            if (!qualifier) {
                return unreadable();
            }
            if (tag == ACL_USER) {
                const uid_t user = *static_cast<const uid_t*>(qualifier.get());
                // The owner is its own entry, and the superuser may write anywhere.
                if (user != status.st_uid && user != 0) {
                    others = fmt::format("the user {} may write to {}{}", UserName(user), what, kByTheList);
                }
            } else {
                others = group(*static_cast<const gid_t*>(qualifier.get()), kByTheList);
            }
        } else if (tag == ACL_GROUP_OBJ) {
            others = group(status.st_gid, "");
        }
        if (!others.empty()) return others;
    }
    return {};
}

/// Why another user could change the folder open as `folder`, which `status` describes; empty when none can.
std::string FindForeignFolder(int folder, const struct stat& status, const std::string& path) {
    if (IsForeign(status)) return fmt::format("{} belongs to another user", path);
    // Under the sticky bit, as in /tmp, none may rename or remove what is not theirs.
    if ((status.st_mode & S_ISVTX) != 0) return {};
    return OthersWhoMayWrite(folder, status, path);
}

/// Follows the way to `folder` one step at a time from the root, each step opened relative to the one before it and
/// never through a link that has not been looked at. A step that cannot be looked at ends the way with its error;
/// none is ever taken to be sound.
Way FollowWay(const std::string& folder, Checks checks, int& links);

/// Whether the link `step` of the folder `here`, which the system's process table keeps, leads where its text says.
/// Such a link leads to what it was made for, and its text is only that thing's path as it was: a folder removed
/// since reads as "/old (deleted)", which the way would make anew, and a socket as "socket:[123]".
bool LeadsWhereItSays(int here, const std::string& step, const std::string& folder, const std::string& text,
                      int& links) {
    struct stat led {};
    const Descriptor target(openat(here, step.c_str(), O_PATH | O_CLOEXEC));
    if (!target || fstat(target.Get(), &led) != 0) return false;
    // Whose checks the way passes is for the walk that goes on along the text to say.
    const Way way = FollowWay(text.starts_with('/') ? text : folder + "/" + text, Checks::None, links);
    struct stat named {};
    return way.error == 0 && way.missing.empty() && fstat(way.deepest.Get(), &named) == 0 &&
           named.st_dev == led.st_dev && named.st_ino == led.st_ino;
}

Way FollowWay(const std::string& folder, Checks checks) {
    int links = 0;
    return FollowWay(folder, checks, links);
}

Way FollowWay(const std::string& folder, Checks checks, int& links) {
    Way way;
    std::deque<std::string> steps;
    if (!folder.starts_with('/')) {
        std::string current(PATH_MAX, '\0');
        if (!getcwd(current.data(), current.size())) {
            const int error = errno;
            return Fail(std::move(way), error, "the current folder");
        }
        steps = PartsOf(current.c_str());
    }
    for (std::string& part : PartsOf(folder)) steps.push_back(std::move(part));

    Reached reached;
    reached.folders.emplace_back(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!reached.folders.back()) {
        const int error = errno;
        return Fail(std::move(way), error, "/");
    }
    while (!steps.empty()) {
        const std::string step = std::move(steps.front());
        steps.pop_front();
        if (step == ".") continue;
        if (!way.missing.empty()) {
            // The system resolves no step beyond a folder that is missing, so the name would never lead to what
            // would be made.
            if (step == "..") {
                std::string missing = reached.PathOf(way.missing.front());
                return Fail(std::move(way), ENOENT, std::move(missing));
            }
            if (step.size() > way.nameBound) {
                std::string named = reached.PathOf(way.missing.front());
                for (std::size_t index = 1; index < way.missing.size(); ++index) named += "/" + way.missing[index];
                named += "/" + step;
                return Fail(std::move(way), ENAMETOOLONG, std::move(named));
            }
            way.missing.push_back(step);
            continue;
        }
        // Every folder that the way enters is checked as it is left, by a step back up too: the folder that a `..`
        // leaves is the one that the system passes through, and another user could swap it for a link of theirs.
        const int here = reached.folders.back().Get();
        struct stat status {};
        if (fstat(here, &status) != 0) {
            const int error = errno;
            return Fail(std::move(way), error, reached.Path());
        }
        if (checks == Checks::Owners) {
            if (std::string foreign = FindForeignFolder(here, status, reached.Path()); !foreign.empty()) {
                way.refusal = std::move(foreign);
                return way;
            }
        }
        if (step == "..") {
            if (!reached.names.empty()) reached.Pop();
            continue;
        }
        const std::string next = reached.PathOf(step);
        Descriptor opened(openat(here, step.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!opened && errno == ENOENT) {
            // Found too long only once it is made, after the folders above it.
            if (step.size() > LongestName(here)) return Fail(std::move(way), ENAMETOOLONG, next);
            way.missing.push_back(step);
            way.nameBound = LongestName(here);
            continue;
        }
        if (!opened || fstat(opened.Get(), &status) != 0) {
            const int error = errno;
            return Fail(std::move(way), error, next);
        }
        if (S_ISDIR(status.st_mode)) {
            reached.folders.push_back(std::move(opened));
            reached.names.push_back(step);
            continue;
        }
        if (!S_ISLNK(status.st_mode)) return Fail(std::move(way), ENOTDIR, next);
        if (checks == Checks::Owners && IsForeign(status)) {
            way.refusal = fmt::format("the link {} belongs to another user", next);
            return way;
        }
        if (++links > kMostLinks) return Fail(std::move(way), ELOOP, next);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlinkat(opened.Get(), "", target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            const int error = length < 0 ? errno : ENOENT;
            return Fail(std::move(way), error, next);
        }
        target.resize(length);
        if (struct statfs system{}; fstatfs(opened.Get(), &system) != 0 || system.f_type == PROC_SUPER_MAGIC) {
            if (!LeadsWhereItSays(here, step, reached.Path(), target, links)) {
                way = Fail(std::move(way), ENOENT, next);
                way.note = fmt::format("it leads elsewhere than its text, {}, says", target);
                return way;
            }
        }
        if (target.starts_with('/')) {
            reached.folders.resize(1);
            reached.names.clear();
        }
        std::deque<std::string> inner = PartsOf(target);
        steps.insert(steps.begin(), inner.begin(), inner.end());
    }
    way.reached = reached.Path();
    way.deepest = std::move(reached.folders.back());
    return way;
}

/// Sets the mode of the folder open as a path. fchmod needs it open for reading, which a umask that takes the owner's
/// reading away forbids; the link that the system keeps to the descriptor leads to the same folder.
bool SetMode(const Descriptor& folder, mode_t mode) {
    if (const Descriptor readable(openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); readable) {
        return fchmod(readable.Get(), mode) == 0;
    }
    return chmod(OpenFileLink(folder.Get()).c_str(), mode) == 0;
}

/// Why the missing folders of a way could not be made.
struct Unmade {
    /// The full path of the folder that could not be made.
    std::string step;
    int error = 0;
    /// What was found in its place, as the walk would say it: another's folder, a link, or nothing, as when it was
    /// removed or swapped meanwhile. Empty when the system refused to make it, as a folder that may not be written.
    std::string changed;
    /// Why another user could change what was found there.
    std::string foreign;
};

/// Makes the missing folders of `way`, each relative to the one before it, and opens each without following a link,
/// so that a link put under its name in a race is never made through nor has its target's mode changed. The last is
/// the owner's alone. The last folder, open as a path; none, with `unmade`, when one could not be made. With the
/// owners' checks, a folder that another made first must pass them as the way did, and the last as the data folder.
Descriptor MakeMissing(Way& way, Checks checks, Unmade& unmade) {
    Descriptor parent = std::move(way.deepest);
    std::string path = way.reached == "/" ? "" : way.reached;
    for (std::size_t index = 0; index < way.missing.size(); ++index) {
        const std::string& name = way.missing[index];
        path += "/" + name;
        const bool isLast = index + 1 == way.missing.size();
        const auto fail = [&](int error, std::string changed = {}) {
            unmade = {.step = path, .error = error, .changed = std::move(changed)};
            return Descriptor();
        };
        const bool made = mkdirat(parent.Get(), name.c_str(), isLast ? kOwnerAlone : kOthersMayRead) == 0;
        // Into a folder removed since it was looked at, nothing can be made: it vanished from under the way.
        if (!made && errno == ENOENT) return fail(ENOENT, Reason(ENOENT));
        if (!made && errno != EEXIST) return fail(errno);
        Descriptor folder(openat(parent.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!folder || fstat(folder.Get(), &status) != 0) {
            const int error = errno;
            if (error != ELOOP && error != ENOTDIR) return fail(error, Reason(error));
            // What is there now, which may have gone or changed again since.
            if (fstatat(parent.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                const int gone = errno;
                return fail(gone, Reason(gone));
            }
            if (S_ISLNK(status.st_mode)) return fail(error, "a link was put in its place");
            return fail(error, S_ISDIR(status.st_mode) ? "it was replaced meanwhile" : "a file was put in its place");
        }
        if (!made && checks == Checks::Owners) {
            std::string foreign = FindForeignFolder(folder.Get(), status, path);
            // The data folder itself, as when it was there before.
            if (foreign.empty() && isLast) {
                foreign = status.st_uid != geteuid() ? fmt::format("{} belongs to another user", path)
                                                     : OthersWhoMayWrite(folder.Get(), status, path);
            }
            if (!foreign.empty()) {
                unmade = {.step = path, .error = EPERM, .foreign = std::move(foreign)};
                return {};
            }
        }
        // The umask may have taken bits that the owner needs.
        const mode_t mode = isLast ? kOwnerAlone : (status.st_mode | S_IRWXU) & kPermissions & ~kOthersWrite;
        if (made && (status.st_mode & kPermissions) != mode && !SetMode(folder, mode)) return fail(errno);
        parent = std::move(folder);
    }
    return parent;
}

/// The attributes of what is open as `file` (FS_IMMUTABLE_FL, FS_APPEND_FL, ...); none where the file system keeps
/// none.
int AttributesOf(int file) {
    int attributes = 0;
    return ioctl(file, FS_IOC_GETFLAGS, &attributes) == 0 ? attributes : 0;
}

/// Why nothing could be made in the folder open for reading as `folder`, named `name`, as one line that says how to
/// mend it; none when something could. It is asked by the making itself: a file with no name, which is gone once it
/// is closed. So every reason that the system has to refuse counts, the mode, an access list, a mount read-only and an
/// immutable folder alike, which no look at the mode tells.
std::optional<std::string> FindUnwritableFolder(int folder, const std::string& name) {
    int error = 0;
    if (const Descriptor made(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR)); !made) {
        error = errno;
    }
    // A file system that cannot make a file with no name is asked what it would allow, which sees all but the
    // attributes.
    if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
        error = faccessat(folder, ".", W_OK, AT_EACCESS) == 0 ? 0 : errno;
    }
    // A folder that may only be appended to takes new files but lets none be removed or renamed, which the store does
    // with its journal and the log at each rotation; no making that leaves nothing behind can ask it that, so its
    // attribute is read, which is all that the system looks at for it.
    if (error == 0 && (AttributesOf(folder) & FS_APPEND_FL) != 0) {
        return fmt::format(
            "the data folder {} may only be appended to, so the game could save nothing; make it writable with chattr "
            "-a {}",
            name, name);
    }
    // A full disk is met at the write, as it is during play.
    if (error == 0 || error == ENOSPC || error == EDQUOT) return std::nullopt;
    if (error == EROFS) {
        return fmt::format(
            "the data folder {} is on a file system that is mounted read-only, so the game could save nothing; use "
            "another with --data-dir DIR",
            name);
    }
    if (error == EACCES) {
        return fmt::format(
            "the data folder {} may not be written, so the game could save nothing; make it writable with chmod u+w "
            "{}",
            name, name);
    }
    if (error == EPERM && (AttributesOf(folder) & FS_IMMUTABLE_FL) != 0) {
        return fmt::format(
            "the data folder {} is immutable, so the game could save nothing; make it writable with chattr -i {}", name,
            name);
    }
    return fmt::format(
        "the data folder {} cannot be written ({}), so the game could save nothing; use another with "
        "--data-dir DIR",
        name, Reason(error));
}

/// Why the file `file` of the folder open as `folder`, named `name`, could not be written, as one line that says how
/// to mend it; none when it could, or is not there. It is opened for writing, which neither makes nor changes it, so
/// that every reason that the system has to refuse counts, the attributes too. Never while SQLite has it open: closing
/// a descriptor of a file lets go of the locks that the process holds on it.
std::optional<std::string> FindUnwritableFile(int folder, const std::string& file, const std::string& name) {
    const Descriptor opened(openat(folder, file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int error = opened ? 0 : errno;
    if (error == 0 || error == ENOENT) return std::nullopt;
    if (error == EACCES) {
        return fmt::format("{} may not be written, so the game could save nothing; make it writable with chmod u+w {}",
                           name, name);
    }
    const Descriptor readable(openat(folder, file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int attributes = error == EPERM && readable ? AttributesOf(readable.Get()) : 0;
    if ((attributes & FS_IMMUTABLE_FL) != 0) {
        return fmt::format("{} is immutable, so the game could save nothing; make it writable with chattr -i {}", name,
                           name);
    }
    // A write that does not append, as SQLite's are, is refused.
    if ((attributes & FS_APPEND_FL) != 0) {
        return fmt::format(
            "{} may only be appended to, so the game could save nothing; make it writable with chattr -a {}", name,
            name);
    }
    return fmt::format("{} cannot be written ({}), so the game could save nothing", name, Reason(error));
}

}  // namespace

std::vector<std::string> StoreFiles(const std::string& file) {
    return {file, file + std::string(kStoreLogEnding), file + std::string(kStoreIndexEnding)};
}

std::optional<FileInTheWay> FindFileInTheWay(const std::vector<std::string>& files, int folder) {
    for (const std::string& file : files) {
        if (std::string kind = KindOfSpecialFile(folder, file); !kind.empty())
            return FileInTheWay{file, std::move(kind)};
    }
    return std::nullopt;
}

bool MakePrivateFolder(const std::string& folder, std::error_code& error) {
    error.clear();
    Way way = FollowWay(folder, Checks::None);
    if (way.error != 0) {
        error.assign(way.error, std::generic_category());
        return false;
    }
    if (way.missing.empty()) return true;
    Unmade unmade;
    if (MakeMissing(way, Checks::None, unmade)) return true;
    error.assign(unmade.error, std::generic_category());
    return false;
}

bool MakePrivateFolder(int within, const std::string& folder, std::error_code& error) {
    error.clear();
    Way way;
    way.deepest = Descriptor(openat(within, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::deque<std::string> parts = PartsOf(folder);
    while (way.deepest && !parts.empty()) {
        Descriptor next(openat(way.deepest.Get(), parts.front().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!next) break;
        way.deepest = std::move(next);
        parts.pop_front();
    }
    if (!way.deepest || (!parts.empty() && errno != ENOENT)) {
        error.assign(errno, std::generic_category());
        return false;
    }
    if (parts.empty()) return true;
    way.missing.assign(parts.begin(), parts.end());
    Unmade unmade;
    if (MakeMissing(way, Checks::None, unmade)) return true;
    error.assign(unmade.error, std::generic_category());
    return false;
}

std::shared_ptr<DataFolder> DataFolder::Open(const std::string& name, Refusal& refusal) {
    std::shared_ptr<DataFolder> folder(new DataFolder(name));
    if (auto refused = folder->Take()) {
        refusal = std::move(*refused);
        return nullptr;
    }
    return folder;
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<DataFolder::Refusal> DataFolder::Take() {
    using enum Refusal::Kind;
    const auto unsafe = [this](const std::string& why) {
        return Refusal{Unsafe, fmt::format("the way to the data folder {} is not yours alone: {}; use a folder of your "
                                           "own with --data-dir DIR",
                                           name_, why)};
    };
    const auto unlockable = [this](int error) {
        return Refusal{Unlockable, fmt::format("cannot lock the data folder {} ({}), which keeps a second copy of the "
                                               "game out of it; it must be a folder that you may read and write",
                                               name_, Reason(error))};
    };
    Way way = FollowWay(name_, Checks::Owners);
    if (way.error != 0) {
        return Refusal{Unsafe, fmt::format("the way to the data folder {} cannot be followed at {} ({}); use a folder "
                                           "of your own with --data-dir DIR",
                                           name_, way.refusal, way.note.empty() ? Reason(way.error) : way.note)};
    }
    if (!way.refusal.empty()) return unsafe(way.refusal);
    // So is the name as it was given: the game opens its files by the way reached, but a name past the system's bound
    // on a path, which steps back up such as a/../a/../ can take a short way to, leads the player and every other
    // program nowhere.
    if (const std::size_t length = std::max(way.FullPath().size(), name_.size()); length > kLongestPath) {
        return Refusal{Unsafe,
                       fmt::format("the path of the data folder is {} characters long, and the store can be kept "
                                   "under one of at most {}; use a shorter one with --data-dir DIR",
                                   length, kLongestPath)};
    }
    Descriptor folder;
    struct stat status {};
    if (way.missing.empty()) {
        folder = std::move(way.deepest);
        if (fstat(folder.Get(), &status) != 0) return unsafe(fmt::format("{} ({})", way.reached, Reason(errno)));
        if (status.st_uid != geteuid()) {
            return Refusal{Unsafe, fmt::format("the data folder {} belongs to another user; use a folder of your own "
                                               "with --data-dir DIR",
                                               name_)};
        }
        if (const std::string others = OthersWhoMayWrite(folder.Get(), status, "the data folder " + name_);
            !others.empty()) {
            return Refusal{Unsafe, fmt::format("{}; make it yours alone with chmod 700 {}", others, name_)};
        }
    } else {
        struct Unmade unmade;
        folder = MakeMissing(way, Checks::Owners, unmade);
        if (!folder && !unmade.foreign.empty()) return unsafe(unmade.foreign);
        // What another changed under the making is a way that cannot be followed, as when the walk meets it.
        if (!folder && !unmade.changed.empty()) {
            return Refusal{Unsafe, fmt::format("the way to the data folder {} changed while it was made, at {} ({}); "
                                               "use a folder of your own with --data-dir DIR",
                                               name_, unmade.step, unmade.changed)};
        }
        if (!folder) {
            return Refusal{Unmakable,
                           fmt::format("cannot make the data folder {}: {} cannot be made ({}); use a folder "
                                       "that you may write to with --data-dir DIR",
                                       name_, unmade.step, Reason(unmade.error))};
        }
    }
    // Not inherited, or a browser opened from the game would hold the lock after the game has ended.
    Descriptor locked(openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!locked) return unlockable(errno);
    if (flock(locked.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return Refusal{Taken, fmt::format("the game is already running with the data folder {}", name_)};
        }
        return unlockable(errno);
    }
    if (fstat(locked.Get(), &status) != 0) return unlockable(errno);
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = locked.Release();
    identity_ = {.device = status.st_dev, .inode = status.st_ino};
    reached_ = way.FullPath();
    ++generation_;
    return std::nullopt;
}

std::string DataFolder::FileOf(std::string_view fileName) const {
    return fmt::format("{}/{}", name_, fileName);
}

Descriptor DataFolder::Hold() const {
    const std::lock_guard lock(mutex_);
    if (descriptor_ < 0) {
        errno = ENOENT;
        return {};
    }
    // Opened anew rather than duplicated, which would share the lock's open file and keep it taken as long as it is
    // kept.
    return Descriptor(openat(descriptor_, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

std::string DataFolder::PathOf(std::string_view fileName) const {
    const std::lock_guard lock(mutex_);
    return fmt::format("{}/{}", reached_ == "/" ? "" : reached_, fileName);
}

std::uint64_t DataFolder::Generation() const {
    const std::lock_guard lock(mutex_);
    return generation_;
}

std::optional<std::string> DataFolder::FindUnusableFile() const {
    std::vector<std::string> files = StoreFiles(std::string(kStoreFileName));
    files.insert(files.begin(), std::string(kLogFileName));
    const std::lock_guard lock(mutex_);
    // In the folder that is held, which the name as given might no longer lead to.
    if (const auto special = FindFileInTheWay(files, descriptor_)) {
        return fmt::format("{} is {}, not a plain file, so the data folder cannot be used", FileOf(special->file),
                           special->kind);
    }
    // SQLite opens neither its write-ahead log nor its index through a link, and would then read nothing of the store.
    for (const std::string& file : StoreFiles(std::string(kStoreFileName))) {
        if (struct stat status{}; file != kStoreFileName &&
                                  fstatat(descriptor_, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                                  S_ISLNK(status.st_mode)) {
            return fmt::format("{} is a link, not a plain file, so the data folder cannot be used", FileOf(file));
        }
    }
    // Nor could the store's write-ahead log and index, the log or the journals be made in a folder that may not be
    // written; its lock, which only reads it, is taken all the same.
    if (auto refusal = FindUnwritableFolder(descriptor_, name_)) return refusal;
    // SQLite would open a store that the player may not write for reading only, and leave beside it a write-ahead log
    // and index of the same mode, which refuse every later write even once the store may be written again.
    for (const std::string& file : StoreFiles(std::string(kStoreFileName))) {
        if (auto refusal = FindUnwritableFile(descriptor_, file, FileOf(file))) return refusal;
    }
    return std::nullopt;
}

DataFolder::Presence DataFolder::Look() const {
    // By the way that the walk reached, which is the one that the store's files are opened by: no other user can change
    // it, and the name as given may take another, through a link that the player changed since.
    struct stat status {};
    if (stat(reached_.c_str(), &status) != 0) return errno == ENOENT ? Presence::Missing : Presence::Other;
    const Identity found{.device = status.st_dev, .inode = status.st_ino};
    return found == identity_ ? Presence::Held : Presence::Other;
}

bool DataFolder::Reclaim() {
    const std::lock_guard lock(mutex_);
    if (descriptor_ < 0) return false;
    const Presence presence = Look();
    if (presence == Presence::Held) return true;
    if (presence == Presence::Missing) {
        const auto refusal = Take();
        if (!refusal) return true;
        loss_ = refusal->reason;
    } else {
        loss_ = fmt::format(
            "the data folder {} was moved or replaced while the game ran, and what is under its name now is not the "
            "folder that the game checked and locked",
            name_);
    }
    close(std::exchange(descriptor_, -1));
    return false;
}

bool DataFolder::IsHeld() const {
    const std::lock_guard lock(mutex_);
    return descriptor_ >= 0 && Look() == Presence::Held;
}

std::string DataFolder::Loss() const {
    const std::lock_guard lock(mutex_);
    return loss_;
}

}  // namespace engine
