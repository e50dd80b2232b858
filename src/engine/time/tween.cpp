/*
 * Holds the running tweens in one list and moves each by seeking it to its elapsed time. The list
 * shares ownership of the states while handles refer to them weakly, so a handle's calls do
 * nothing once its state is gone. A sequence holds its parts itself and seeks them in its own
 * time. A tween ends when its owner or target does or when it finishes, and StepTweens then drops
 * it.
 */
#include "engine/time/tween.h"

#include <algorithm>

#include "engine/core/static.h"

namespace engine {

struct TweenState {
    struct Part {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    [[nodiscard]] bool IsAlive() const { return !finished && owner.IsAlive() && target.IsAlive(); }

    /// Shows the tween as it is `time` seconds after it was made.
    void Seek(double time) {
        // Frame times are floats; without this, sixty sixtieths could fall short of a second.
        constexpr double kSlack = 1e-5;
        const double running = time - delay;
        // Nothing is applied during the delay, so a start value that is read on the first step is
        // read after it.
        if (running < -kSlack) return;

        const bool isOver = loops != Tween::kForever && running + kSlack >= double{duration} * loops;
        const double passes = duration > 0 ? std::max(running, 0.0) / duration : 0;
        // The end belongs to the last pass, not to one after it. A Yoyo of 2 loops thus ends in
        // pass 1, where progress 1 flips to 0, back at the start.
        const int pass = isOver ? loops - 1 : static_cast<int>(passes);
        float progress = isOver ? 1 : static_cast<float>(passes - pass);
        if (loopType == LoopType::Yoyo && pass % 2 == 1) progress = 1 - progress;

        // A callback run below may append to this sequence. The duration then differs, and the
        // sequence plays on instead of completing.
        const float durationBefore = duration;
        if (apply) apply(Eased(ease, progress));
        // Comes before the seek, so the parts finish the old pass before they are placed in the
        // new one.
        if (std::exchange(currentPass, pass) != pass) RestartParts();
        SeekParts(progress * duration);

        if (!isOver || duration != durationBefore || !IsAlive()) return;
        // Set before the callback, so that a Complete() called from inside it finds the tween
        // ended and does not run it again.
        finished = true;
        if (onComplete) onComplete();
    }

    void SeekParts(float time) {
        // By index and by copy, since a callback may append to the sequence.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Part part = parts[i];
            // Liveness is checked for each part, since the callback of one may kill the sequence
            // or another part.
            if (IsAlive() && part.tween->IsAlive()) part.tween->Seek(time - part.start);
        }
    }

    void RestartParts() {
        // Runs what the last frame had not reached, so that callbacks near the end of a pass are
        // not lost when a frame steps over them.
        SeekParts(duration);
        // Makes finished parts alive again. Whatever start value their apply function has stored
        // stays, so each pass replays the same movement.
        for (const Part& part : parts) part.tween->finished = false;
    }

    Owner owner;
    Owner target;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    /// Of a sequence.
    std::vector<Part> parts;

    std::int64_t madeInFrame = Time::FrameCount();
    double elapsed = 0;
    int currentPass = 0;
    bool finished = false;
    /// A sequence drives it.
    bool isPart = false;
};

namespace {

Static<std::vector<std::shared_ptr<TweenState>>> tweens;

std::shared_ptr<TweenState> NewTween(Owner owner, float duration) {
    auto state = std::make_shared<TweenState>();
    // Until SetTarget is called the owner doubles as target, so IsAlive needs no special case. It
    // is copied here before the next line moves it away.
    state->target = owner;
    state->owner = std::move(owner);
    state->duration = std::max(0.f, duration);
    return tweens->emplace_back(std::move(state));
}

void AddPart(TweenState& sequence, float start, const std::shared_ptr<TweenState>& tween) {
    if (!tween) return;
    // StepTweens now skips the tween and drops it from the list; from then on the sequence's share
    // keeps it alive.
    tween->isPart = true;
    sequence.parts.push_back({start, tween});
    // A part at 1 s with a delay of 0.5 and a duration of 2 stretches the sequence to 3.5 s. Both
    // are read now, so set them before adding the part.
    sequence.duration = std::max(sequence.duration, start + tween->delay + tween->duration);
}

bool Targets(const TweenState& tween, const Lifetime& target) {
    const auto partTargets = [&target](const TweenState::Part& part) { return Targets(*part.tween, target); };
    // An owner standing in as target does not count here. A match in any part, at any depth,
    // counts for the whole sequence, so KillTweens on it ends all of the sequence.
    return (tween.hasTarget && tween.target.Is(target)) ||
           std::any_of(tween.parts.begin(), tween.parts.end(), partTargets);
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween& Tween::SetClock(Clock clock) {
    if (const auto state = state_.lock()) state->clock = clock;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (const auto state = state_.lock()) {
        // Every negative count means forever, and 0 becomes one pass.
        state->loops = count < 0 ? kForever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTarget(const Lifetime& target) {
    if (const auto state = state_.lock()) {
        state->target = target;
        state->hasTarget = true;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

void Tween::Kill() {
    if (const auto state = state_.lock()) state->owner = {};
}

void Tween::Complete() {
    const auto state = state_.lock();
    if (!state || !state->IsAlive() || state->loops == kForever) return;
    // With a delay of 0.2, a duration of 0.5 and 2 loops this seeks to 1.2 s, which applies the
    // final value even if the tween had not begun.
    state->Seek(state->delay + double{state->duration} * state->loops);
}

Sequence::Sequence(Owner owner) : Tween(NewTween(std::move(owner), 0)) {}

Sequence& Sequence::Append(const Tween& tween) {
    // The sequence's duration is where the next part starts, which is why an interval need only
    // add to it.
    if (const auto state = state_.lock()) AddPart(*state, state->duration, tween.state_.lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (const auto state = state_.lock()) {
        // The start of the part added last, so several joins in a row share one start.
        AddPart(*state, state->parts.empty() ? 0 : state->parts.back().start, tween.state_.lock());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto state = state_.lock()) state->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A part of no length, which completes as soon as the sequence reaches its start.
    if (const auto state = state_.lock()) Append(DelayedCall(state->owner, 0, std::move(callback)));
    return *this;
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback, Clock clock) {
    return Tween(NewTween(std::move(owner), seconds)).SetClock(clock).OnComplete(std::move(callback));
}

Tween TweenValue(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
    const auto state = NewTween(std::move(owner), duration);
    state->apply = [from, to, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    return Tween(state);
}

void KillTweens(const Lifetime& target) {
    for (const auto& tween : *tweens) {
        if (Targets(*tween, target)) tween->owner = {};
    }
}

bool IsTweening(const Lifetime& target) {
    return std::any_of(tweens->begin(), tweens->end(),
                       [&target](const auto& tween) { return tween->IsAlive() && Targets(*tween, target); });
}

void StepTweens(float gameSeconds, float unscaledSeconds) {
    // Callbacks add to the list as it is walked.
    auto& all = *tweens;
    // The count is fixed beforehand, so tweens added by callbacks wait for a later step. The walk
    // goes by index because adding may move the list's storage; the states themselves stay put.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        const float seconds = tween.clock == Clock::Game ? gameSeconds : unscaledSeconds;
        // A clock that stands still skips its tweens altogether, so even one of zero duration
        // waits.
        if (seconds <= 0 || tween.isPart || tween.madeInFrame == Time::FrameCount() || !tween.IsAlive()) continue;
        tween.elapsed += seconds;
        tween.Seek(tween.elapsed);
    }
    // Erased after the walk, so that no index shifts during it.
    std::erase_if(all, [](const auto& tween) { return tween->isPart || !tween->IsAlive(); });
}

}  // namespace engine
