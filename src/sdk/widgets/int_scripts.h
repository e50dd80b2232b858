/*
 * Numbers and flags reach these components through OnChanged, which each derived class implements
 * for its own targets. The int scripts hold a threshold and a direction, GreaterOrEqual unless
 * set, which fit the arguments of the shared test Holds.
 */
#pragma once

/// Scripts that switch a widget on or off as a number passes a threshold.

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

class BoolScript : public Component {
public:
    virtual void OnChanged(bool val) = 0;
};

class IntScript : public Component {
public:
    NAMED_MEMBER_ENUM(CompareType, GreaterOrEqual, SmallerOrEqual);

    virtual void OnChanged(int val) = 0;

protected:
    // Both directions include the threshold: with 3, GreaterOrEqual holds from 3 up and
    // SmallerOrEqual from 3 down, so a value of 3 satisfies either.
    [[nodiscard]] static bool Holds(int val, CompareType type, int threshold) {
        return type == CompareType::GreaterOrEqual ? val >= threshold : val <= threshold;
    }
};

/// Shows or hides its own object.
class IntScriptSetActive final : public IntScript {
public:
    using Type = CompareType;

    void OnChanged(int val) override;

    int value = 0;
    Type type = Type::GreaterOrEqual;
};

class IntScriptSetInteractable final : public IntScript {
public:
    using Type = CompareType;

    void OnChanged(int val) override;

    Ref<Button> btn;
    std::vector<Ref<Image>> imgs;
    std::vector<Ref<Text>> texts;
    int value = 0;
    Type type = Type::GreaterOrEqual;
    Color colorOn;
    Color colorOff;
};

class IntScriptSetSprite final : public IntScript {
public:
    void OnChanged(int val) override;

    int value = 0;
    CompareType compareType = CompareType::GreaterOrEqual;
    Ref<Image> image;
    Sprite spriteOn;
    Sprite spriteOff;
};

}  // namespace sdk
