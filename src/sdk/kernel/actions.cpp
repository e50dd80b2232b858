#include "sdk/kernel/actions.h"

#include <fmt/core.h>

#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

template <class T>
void PrintArgument(T argument) {
    fmt::print("I just executed Event 6 with {}\n", argument);
}

}  // namespace

BooleanAction::BooleanAction() {
    Action.Connect(printing_, [](bool argument) { PrintArgument(BoolText(argument)); });
}

IntAction::IntAction() {
    Action.Connect(printing_, PrintArgument<int>);
}

}  // namespace sdk
