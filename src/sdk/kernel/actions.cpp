#include "sdk/kernel/actions.h"

#include "engine/core/standard_streams.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

template <class T>
void PrintArgument(T argument) {
    // Dropped where standard output cannot take it, as on a full disk or a pipe that nobody reads.
    engine::Print(engine::StandardStream::Output, "I just executed Event 6 with {}\n", argument);
}

}  // namespace

BooleanAction::BooleanAction() {
    Action.Connect(printing_, [](bool argument) { PrintArgument(BoolText(argument)); });
}

IntAction::IntAction() {
    Action.Connect(printing_, PrintArgument<int>);
}

}  // namespace sdk
