#include "engine/core/static.h"

namespace engine {
namespace {

StaticBase* usedLast = nullptr;

}  // namespace

void StaticBase::MarkUsed() {
    usedBefore_ = std::exchange(usedLast, this);
}

void StaticBase::ResetAll() {
    // A value's destructor may use another static again, which puts that one back on the list.
    while (usedLast) std::exchange(usedLast, usedLast->usedBefore_)->Reset();
}

}  // namespace engine
