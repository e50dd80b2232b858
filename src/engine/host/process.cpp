#include "engine/host/process.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// A hang-up is a quit too: the terminal that started the game has been closed.
constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

/// Set by a quit signal and read at each frame's events. Apart from SDL's event queue, which drops what comes when
/// it is full, so that no amount of input can lose a quit.
volatile std::sig_atomic_t quitSignalled = 0;
/// Until the window is open there is nothing to save, and opening it can wait for ever on a display that never answers.
volatile std::sig_atomic_t quitsAtOnce = 1;

// Not Statics, which end with an application: the signals are caught for as long as the program or a window lasts.
int quitSignalHolders = 0;
/// What each quit signal did before it was caught; none for one that was ignored, and so was left alone.
std::array<std::optional<struct sigaction>, kQuitSignals.size()> formerActions;
/// The quit signals that the process was started with blocked, as a launcher may leave them; each caught one is let
/// through while it is caught, as a blocked one would wait for ever and the game would never hear of it.
sigset_t formerlyBlocked;

void OnQuitSignal(int /*signal*/) {
    if (quitsAtOnce) _exit(0);
    quitSignalled = 1;
}

/// A launcher may start the game with its standard streams closed. The next file or socket to be opened would then
/// take descriptor 0, 1 or 2, and the first line written to the stream would go into it: into the display's
/// connection, say, which would then wait for ever on an answer to what it never asked. So each closed one is opened
/// on the null device; why one cannot be, or none when all are open.
std::optional<std::string> KeepStandardStreamsOpen() {
    constexpr std::array kNames{"input", "output", "error"};
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower ones are open by now, so this takes the lowest free descriptor: the one that is missing.
        const int opened = open("/dev/null", O_RDWR);
        if (opened == descriptor) continue;
        const int failure = errno;
        if (opened >= 0) close(opened);
        return fmt::format("cannot open the standard {} on /dev/null: {}", kNames[descriptor],
                           opened >= 0 ? "another descriptor was taken" : std::generic_category().message(failure));
    }
    return std::nullopt;
}

/// A reader of the standard streams that has gone away, or a limit on the size of files, would kill the game with
/// its progress unsaved. Ignored, each is a write that fails: dropped on standard error, and met as a full disk by the
/// log, the store and the sound.
void IgnoreSignalsOfFailedWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

/// The game needs about 260 MiB of address space (see TuneHeap). Below the least here, the sound and JSON libraries
/// that it uses can crash or abort when they run out rather than fail, so the game does not start.
std::optional<std::string> FindAddressSpaceShortfall() {
    constexpr rlim_t kLeastMebibytes = 384;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur >= kLeastMebibytes << 20) return std::nullopt;
    return fmt::format(
        "there is not enough memory to run: the address space is limited to {} MiB, and the game needs "
        "at least {} MiB",
        limit.rlim_cur >> 20, kLeastMebibytes);
}

/// The most descriptors that the game was seen to hold at once is 31, its standard streams among them: the data
/// folder's lock, the log, the store and the journals, the display's connection, and each of the 18 sounds while it is
/// decoded. Twice that leaves room for a graphics driver, a sound server and web transfers.
constexpr rlim_t kDescriptorsOfItsOwn = 64;

/// Those that whoever started the game left open hold numbers that the game cannot then use, so they count too.
rlim_t DescriptorsNeeded() {
    rlim_t needed = kDescriptorsOfItsOwn;
    for (rlim_t descriptor = STDERR_FILENO + 1; descriptor < needed; ++descriptor) {
        if (fcntl(static_cast<int>(descriptor), F_GETFD) != -1) ++needed;
    }
    return needed;
}

/// With too few, the sounds, the fonts and then the store and the levels cannot be opened, and the game plays on
/// crippled. The soft limit is raised as far as the game needs, no further, as the programs it starts inherit it.
std::optional<std::string> RaiseOpenFilesLimit() {
    rlimit limit{};
    const rlim_t needed = DescriptorsNeeded();
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return fmt::format("cannot learn how many files may be open: {}", std::generic_category().message(errno));
    }
    if (limit.rlim_cur >= needed) return std::nullopt;
    // As far as the hard limit allows even when that is too few, so that the standard streams can still be opened
    // and the refusal be written.
    const bool isTooLow = limit.rlim_max < needed;
    limit.rlim_cur = std::min(needed, limit.rlim_max);
    const bool isRaised = setrlimit(RLIMIT_NOFILE, &limit) == 0;
    if (isTooLow) {
        return fmt::format(
            "too few files may be open at once to run: the hard limit is {}, and the game needs at least {} "
            "(ulimit -n)",
            limit.rlim_max, needed);
    }
    if (isRaised) return std::nullopt;
    return fmt::format("cannot raise the limit on open files to the {} that the game needs: {}", needed,
                       std::generic_category().message(errno));
}

/// The least stack that each thread of the game is given, the main one among them. The main thread was seen to need
/// some 88 KiB, most of it for the font library's reading of its configuration; this leaves room for the libraries of
/// the display, the sound and the web.
constexpr rlim_t kLeastStackBytes = 1 << 20;

/// glibc sizes the stack of every thread by the soft limit on the stack that the process was started with, so a small
/// one would overflow them into a crash. The threads take the least at once; the main thread, whose stack the kernel
/// grows as far as the soft limit at each moment allows, has its limit raised that far, up to the hard limit.
std::optional<std::string> RaiseStackLimit() {
#ifdef __GLIBC__
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        std::size_t stackBytes = 0;
        pthread_attr_getstacksize(&attributes, &stackBytes);
        if (stackBytes < kLeastStackBytes && pthread_attr_setstacksize(&attributes, kLeastStackBytes) == 0) {
            pthread_setattr_default_np(&attributes);
        }
        pthread_attr_destroy(&attributes);
    }
#endif
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0) {
        return fmt::format("cannot learn how large the stack may grow: {}", std::generic_category().message(errno));
    }
    if (limit.rlim_cur >= kLeastStackBytes) return std::nullopt;
    constexpr int kKibibyteShift = 10;
    if (limit.rlim_max < kLeastStackBytes) {
        return fmt::format(
            "the stack may not grow large enough to run: the hard limit is {} KiB, and the game needs at least {} KiB "
            "(ulimit -s)",
            limit.rlim_max >> kKibibyteShift, kLeastStackBytes >> kKibibyteShift);
    }
    limit.rlim_cur = kLeastStackBytes;
    if (setrlimit(RLIMIT_STACK, &limit) == 0) return std::nullopt;
    return fmt::format("cannot raise the limit on the stack to the {} KiB that the game needs: {}",
                       kLeastStackBytes >> kKibibyteShift, std::generic_category().message(errno));
}

}  // namespace

QuitSignals::QuitSignals() {
    if (quitSignalHolders++ > 0) return;
    quitSignalled = 0;
    quitsAtOnce = 1;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        struct sigaction former {};
        sigaction(kQuitSignals[i], nullptr, &former);
        const bool isIgnored = (former.sa_flags & SA_SIGINFO) == 0 && former.sa_handler == SIG_IGN;
        formerActions[i].reset();
        if (!isIgnored && sigaction(kQuitSignals[i], &action, &former) == 0) formerActions[i] = former;
    }
    sigset_t caught;
    sigemptyset(&caught);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (formerActions[i]) sigaddset(&caught, kQuitSignals[i]);
    }
    pthread_sigmask(SIG_UNBLOCK, &caught, &formerlyBlocked);
}

QuitSignals::~QuitSignals() {
    if (--quitSignalHolders > 0) return;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (formerActions[i]) sigaction(kQuitSignals[i], &*formerActions[i], nullptr);
    }
    sigset_t blockAgain;
    sigemptyset(&blockAgain);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (formerActions[i] && sigismember(&formerlyBlocked, kQuitSignals[i]) == 1)
            sigaddset(&blockAgain, kQuitSignals[i]);
    }
    pthread_sigmask(SIG_BLOCK, &blockAgain, nullptr);
}

void QuitSignals::SaveFirst() {
    quitsAtOnce = 0;
}

bool QuitSignals::HaveCome() {
    return quitSignalled != 0;
}

Process::Process() {
    IgnoreSignalsOfFailedWrites();
    TuneHeap();
    shortfall_ = FindAddressSpaceShortfall();
    // The limit on open files first: under a soft limit of 2, the standard error could not be opened on the null
    // device, and the next file opened after the limit was raised would take its place.
    const auto files = RaiseOpenFilesLimit();
    const auto stack = RaiseStackLimit();
    if (!shortfall_) shortfall_ = files ? files : stack;
    // A stream that is still closed is a refusal at once, before the first file is opened: the command line, the
    // settings and the password database are read through files too.
    if (const auto streams = KeepStandardStreamsOpen()) refusal_ = files ? files : streams;
}

void Process::TuneHeap() {
#ifdef __GLIBC__
    // Left alone, glibc moves ever larger blocks into its heap, where the rasters that come and go over a long session
    // leave some 30 MB of holes. A fixed threshold gives each of them back to the system.
    constexpr int kLargeBlockBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);

    // Under a limit on its address space, the game's threads share one heap and take stacks of the usual 8 MiB at
    // most: each heap of its own would reserve 64 MiB of it, which a dozen threads turn into more than 600 MiB of room
    // that is never used, and a larger limit on the stack would size each thread's stack by it. So, the game needs
    // about 260 MiB.
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    constexpr std::size_t kLargestStackBytes = 8 << 20;
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        std::size_t stackBytes = 0;
        pthread_attr_getstacksize(&attributes, &stackBytes);
        if (stackBytes > kLargestStackBytes && pthread_attr_setstacksize(&attributes, kLargestStackBytes) == 0) {
            pthread_setattr_default_np(&attributes);
        }
        pthread_attr_destroy(&attributes);
    }
#endif
}

}  // namespace engine
