/*
 * Keeps the life cells that references and owners check after their target is gone.
 */
#include "engine/core/lifetime.h"

#include "engine/core/static.h"

namespace engine {
namespace {

Static<Scope> applicationScope;

}  // namespace

Lifetime::Lifetime() : cell_(std::make_shared<LifeCell>()) {}

Lifetime::~Lifetime() {
    EndExistence();
}

Owner Owner::WhileExists(const Lifetime& owner) {
    Owner lasting(owner);
    // IsAlive then ignores the epoch, so EndOwnedWork does not end it.
    lasting.anyEpoch_ = true;
    return lasting;
}

Owner Owner::Application() {
    return *applicationScope;
}

}  // namespace engine
