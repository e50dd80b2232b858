#pragma once

/// Holders of a callback, for events that fire once and for what an ad network hands to the ad service:
///
///     holder.Action.Connect(this, [this](bool shown) { Follow(shown); });
///     holder.Action(true);

#include "engine/core/signal.h"
#include "sdk/prelude.h"

namespace sdk {

class IAction {
public:
    virtual ~IAction() = default;
    /// Forgets every callback.
    virtual void Destroy() = 0;
};

template <class... Args>
class BaseAction : public IAction {
public:
    void Destroy() override { Action.Clear(); }

    Signal<Args...> Action;
};

/// Starts with a callback that prints its argument.
class BooleanAction final : public BaseAction<bool> {
public:
    BooleanAction();

private:
    Scope printing_;
};

/// Starts with a callback that prints its argument.
class IntAction final : public BaseAction<int> {
public:
    IntAction();

private:
    Scope printing_;
};

}  // namespace sdk
