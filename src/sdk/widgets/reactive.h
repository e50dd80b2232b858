#pragma once

#include <functional>
#include <utility>

#include "engine/core/signal.h"
#include "sdk/prelude.h"

namespace sdk {

/// A value that tells its subscribers whenever it is set, changed or not.
template <class T>
class Reactive {
public:
    virtual ~Reactive() = default;

    [[nodiscard]] virtual T Value() const { return value_; }
    virtual void SetValue(T value) {
        value_ = value;
        onChanged_(value);
    }
    virtual void Init() {}

    void Subscribe(Owner owner, std::function<void(T)> onNext) {
        onChanged_.Connect(std::move(owner), std::move(onNext));
    }

private:
    Signal<T> onChanged_;
    T value_{};
};

using ReactiveInt = Reactive<int>;
using ReactiveBool = Reactive<bool>;

}  // namespace sdk
