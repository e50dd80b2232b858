#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/prelude.h"
#include "sdk/remote/player_pref_remote.h"

namespace sdk {

/// The curtain around an interstitial, on a canvas of its own. It moves in real time, as game time stands still for
/// the ad. Its two routines belong to the caller, so they run on when the curtain hides itself.
class LoadingTransition final : public Component {
public:
    static constexpr int kSortingOrder = 999;

    /// The registered curtain; null when there is none.
    [[nodiscard]] static LoadingTransition* Instance();
    void CheckRegister();

    /// Blocks touches at once, fades in and waits.
    Routine LoadingIn(int index);
    /// Runs the action, lets touches through again and hides the curtain.
    Routine LoadingOut(std::function<void()> actionAfterShow);
    void Show(int index);
    void Hide();
    [[nodiscard]] bool isShowing() const;

    /// For a scene's own use; the curtain leaves these alone.
    std::vector<Ref<SceneObject>> activeOnShows;
    /// The canvas, which takes the pointer while the curtain blocks touches.
    Ref<Canvas> graphicRaycaster;
    Ref<CanvasGroup> canvasGroup;
    PlayerPrefRemoteFloat delay_after_in_load_before_ads{"delay_after_in_load_before_ads", 1.0f};
    PlayerPrefRemoteFloat delay_after_ads_to_action{"delay_after_ads_to_action", 0.5f};
    bool fadeIn = true;
    bool fadeOut = false;
    /// What is seen; the first child unless set.
    Ref<SceneObject> loadingAds;
    bool showLoadingAds = true;
    /// Spares the next showing from hiding by itself.
    bool TurnOffForceHide = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { TurnOffForceHide = false; }
    void Register();
    Routine ForceHide();

    bool register_ = false;
};

}  // namespace sdk
