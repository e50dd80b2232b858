#pragma once

#include <functional>
#include <vector>

#include "sdk/widgets/action_scripts.h"
#include "sdk/widgets/int_scripts.h"
#include "sdk/widgets/reactive.h"

namespace sdk {

/// A rate-us popup with a panel of stars and a panel for feedback. The scene wires its buttons.
class SdkRateUs final : public Component {
public:
    /// The one created last; null when there is none.
    [[nodiscard]] static SdkRateUs* Instance();

    void ShowRateUs();
    void ChooseStar(int nStar) { star.SetValue(nStar); }
    /// Starts each action of `onRateUs` with the stars chosen.
    void RateUs();
    void ShowFeedbackForm();
    void Close();
    void HandlerCloseClick() {}

    ReactiveInt star;
    int starOnEnable = 0;
    std::vector<Ref<IntScript>> starScripts;
    std::vector<Ref<SdkActionScript>> onRateUs;
    Ref<SceneObject> rateUs;
    Ref<SceneObject> feedBack;
    std::function<void()> onCloseAction;
    bool showRateUsOnEnable = false;
    bool deactivateOnAwake = true;
    /// Clicked when the popup closes.
    Ref<Button> additionalCloseButton;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace sdk
