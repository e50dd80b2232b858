#pragma once

/// The game's process as it takes it from whoever started it: the standard streams, the signals and the limits that it
/// inherits, set up once before the first file is read or the first thread started.

#include <optional>
#include <string>

namespace engine {

/// While one lasts, SIGTERM, SIGINT and SIGHUP (the terminal that started the game is closed) quit the game. One that
/// the process was started with ignored stays ignored, as a shell's `nohup` or a daemon asks; one that it was started
/// with blocked is let through, as it would otherwise never come. Until `SaveFirst`, such a signal ends the program at
/// once with exit code 0: there is nothing to save yet, and the start may be waiting on a display that never answers.
/// After it, the host hears of the quit at its next frame. The first one made catches the signals and the last one to
/// go gives back what they did before, so the program and its window may each hold one.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// From now on a quit signal waits for the next frame, which saves the game first.
    static void SaveFirst();
    /// Whether a quit signal has come since the signals were caught.
    [[nodiscard]] static bool HaveCome();
};

/// Made first thing in the program, and kept to its end. It ignores the signals of failed writes, catches the quit
/// signals, fits the heap to the limit on the address space, raises the soft limits on open files and the stack to
/// what the game needs, and then opens closed standard streams on the null device, so that no file of the game ever
/// takes their place.
class Process {
public:
    Process();

    /// One line on why the program may not go on at all: a standard stream that is closed and cannot be opened on the
    /// null device. None when it may. The start ends with it before it opens any file.
    [[nodiscard]] const std::optional<std::string>& Refusal() const { return refusal_; }

    /// One line on what the inherited limits leave the game too little of to run; none when it may run. The start
    /// refuses with it before the window opens.
    [[nodiscard]] const std::optional<std::string>& Shortfall() const { return shortfall_; }

    /// Keeps large blocks out of the heap and, under a limit on the address space, has the threads share one heap and
    /// take stacks of the usual size. A Process does it; an application made without one, as by a test or benchmark,
    /// calls it to run on the heap that the game has. It must come before the first thread to hold for every thread.
    static void TuneHeap();

private:
    QuitSignals quitSignals_;
    std::optional<std::string> shortfall_;
    std::optional<std::string> refusal_;
};

}  // namespace engine
