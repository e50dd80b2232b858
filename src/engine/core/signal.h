#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

/// An event with any number of listeners, called in the order they were added. A listener may add or remove
/// listeners, or destroy the signal; those added during a call first hear the next one.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until `owner` is destroyed, goes back to the pool or ends.
    void Connect(Owner owner, Listener listener) {
        auto next = LiveEntries();
        next->push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(listener)}));
        entries_ = std::move(next);
    }

    /// Wiring made by a scene or template: calls `target.method(bound..., args...)` for as long as the target exists.
    template <class T, class Method, class... Bound>
    void Wire(T& target, Method method, Bound... bound) {
        Connect(Owner::WhileExists(target),
                [&target, method, bound...](Args... args) { std::invoke(method, target, bound..., args...); });
    }

    void Disconnect(const Lifetime& owner) {
        if (!entries_) return;
        for (const auto& entry : *entries_) {
            if (entry->owner.Is(owner)) entry->owner = {};
        }
    }

    void Clear() {
        if (!entries_) return;
        for (const auto& entry : *entries_) entry->owner = {};
        entries_.reset();
    }

    [[nodiscard]] bool HasListeners() const { return !LiveEntries()->empty(); }

    void operator()(Args... args) const {
        const auto entries = entries_;
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (entry->owner.IsAlive()) entry->listener(args...);
        }
    }

private:
    struct Entry {
        Owner owner;
        Listener listener;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    [[nodiscard]] std::shared_ptr<Entries> LiveEntries() const {
        auto live = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
        std::erase_if(*live, [](const auto& entry) { return !entry->owner.IsAlive(); });
        return live;
    }

    // Replaced, never changed, so that a call in progress keeps walking the list it started with.
    std::shared_ptr<const Entries> entries_;
};

}  // namespace engine
