#include "game/popups/ui_popup_controller.h"

#include "engine/core/static.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/tables.h"
#include "game/popups/ui_popup_base.h"

namespace game {
namespace {

Static<Ref<UIPopupController>> instance;

}  // namespace

UIPopupController* UIPopupController::Instance() {
    return instance->Get();
}

void UIPopupController::OnCreate() {
    *instance = this;
    showPopup = ShowPopup::None;
}

UIPopupBase* UIPopupController::GetPopup(ShowPopup kind) const {
    const auto* entry = EntryAt(uiPopupBases, static_cast<int>(kind));
    return entry ? entry->Get() : nullptr;
}

void UIPopupController::DoShowPopup(ShowPopup kind, bool doFadeIn) {
    if (UIPopupBase* popup = GetPopup(kind)) popup->ShowPopup(doFadeIn);
}

void UIPopupController::DoHidePopup(ShowPopup kind, bool doFadeOut) {
    if (UIPopupBase* popup = GetPopup(kind)) popup->HidePopup(doFadeOut);
}

void UIPopupController::FadeInPanelBG() {
    // A fade-out still under way would take the panel away from the new popup.
    KillTweens(*panelPopupImg);
    panelPopupImg->color.a = 0;
    panelPopup->SetActive(true);
    TweenFade(this, *panelPopupImg, kDimAlpha, kDimFadeTime);
}

void UIPopupController::FadeOutPanelBG() {
    KillTweens(*panelPopupImg);
    TweenFade(this, *panelPopupImg, 0, kDimFadeTime).OnComplete([this] { panelPopup->SetActive(false); });
}

void UIPopupController::StartWinPopupSequence() {
    DoShowPopup(ShowPopup::NotifyInGame, false);
}

}  // namespace game
