#pragma once

/// The one way to declare a mutable static: its value lasts until the application ends, so that a test can quit and
/// launch again in one process. Main thread only.

#include <optional>
#include <utility>

namespace engine {

class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    StaticBase& operator=(const StaticBase&) = delete;

    /// Forgets every value, the one first used last.
    static void ResetAll();

protected:
    StaticBase() = default;
    ~StaticBase() = default;

    void MarkUsed();

private:
    virtual void Reset() = 0;

    StaticBase* usedBefore_ = nullptr;
};

/// Holds a T that is made on first use:  `static inline Static<int> count;`  or, with a first value,
/// `Static<float> gap{[] { return 30.f; }};`  Read and write it as `*count`.
template <class T>
class Static final : public StaticBase {
public:
    Static() = default;
    explicit Static(T (*makeInitial)()) : makeInitial_(makeInitial) {}

    T& operator*() {
        if (!slot_) [[unlikely]] {
            slot_.emplace(makeInitial_);
            MarkUsed();
        }
        return slot_->value;
    }
    T* operator->() { return &**this; }

private:
    struct Slot {
        explicit Slot(T (*make)()) : value(Make(make)) {}
        static T Make(T (*make)()) {
            if constexpr (requires { T(); }) {
                if (!make) return T();
            }
            return make();
        }
        T value;
    };

    void Reset() override { slot_.reset(); }

    T (*makeInitial_)() = nullptr;
    std::optional<Slot> slot_;
};

}  // namespace engine
