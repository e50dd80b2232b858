#pragma once

/// A button that tints several pictures by its state, where a plain one tints one.

#include <vector>

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

/// Lists the pictures for the `MultiImageButton` on the same object.
class MultiImageTargetGraphics final : public Component {
public:
    std::vector<Ref<Image>> targetImages;
};

class MultiImageButton final : public Button {
private:
    void DoStateTransition(State state, Transition transition) override {
        const auto* targetGraphics = Object().Get<MultiImageTargetGraphics>();
        if (!targetGraphics) return;
        for (const Ref<Image>& target : targetGraphics->targetImages) TintImage(*target, state, transition);
    }
};

}  // namespace game
