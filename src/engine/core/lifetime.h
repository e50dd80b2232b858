#pragma once

/// Safe references, and the rule that nothing outlives its owner.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

/// What references and owners keep of a thing after it is gone.
struct LifeCell {
    bool exists = true;
    /// Grows whenever the thing's running work is called off.
    std::uint32_t epoch = 0;
};

/// Base of whatever can be referred to safely and can own work: scene objects, components and scopes.
class Lifetime {
public:
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

protected:
    Lifetime();
    ~Lifetime();

    /// Ends every routine, tween, delayed call and subscription owned so far.
    void EndOwnedWork() { ++cell_->epoch; }
    /// References read as null from now on, and no more work can be owned.
    void EndExistence() { cell_->exists = false; }

private:
    template <class T>
    friend class Ref;
    friend class Owner;

    std::shared_ptr<LifeCell> cell_;
};

/// Owns work that belongs to something other than a component, or shorter-lived, such as one level.
class Scope final : public Lifetime {
public:
    Scope() = default;

    /// Ends all the work owned so far. The scope can then own new work.
    void End() { EndOwnedWork(); }
};

/// Who a piece of work belongs to. Pass `this` from a component, or an object, or a scope.
class Owner {
public:
    /// Nobody: never alive.
    Owner() = default;
    Owner(const Lifetime& owner) : cell_(owner.cell_), epoch_(cell_->epoch) {}
    Owner(const Lifetime* owner) : Owner(*owner) {}

    /// An owner that lasts until `owner` is destroyed, trips to the pool included.
    [[nodiscard]] static Owner WhileExists(const Lifetime& owner);
    /// An owner that lasts until the application ends, for static code.
    [[nodiscard]] static Owner Application();

    [[nodiscard]] bool IsAlive() const { return cell_ && cell_->exists && (anyEpoch_ || cell_->epoch == epoch_); }
    [[nodiscard]] bool Is(const Lifetime& lifetime) const { return cell_ == lifetime.cell_; }

private:
    std::shared_ptr<const LifeCell> cell_;
    std::uint32_t epoch_ = 0;
    bool anyEpoch_ = false;
};

/// A reference that reads as null once its target is destroyed. T may be only declared where the Ref is.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<Lifetime> U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : target_(target), cell_(target ? static_cast<const Lifetime*>(target)->cell_ : nullptr) {}
    template <class U>
    requires std::derived_from<U, Lifetime> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const { return cell_ && cell_->exists ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const LifeCell> cell_;
};

}  // namespace engine
