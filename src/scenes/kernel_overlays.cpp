/*
 * Builds what can cover the game at any time: the offline notice, the update notice and the
 * curtain before an ad. The canvases are children of the kernel and not of a scene. The two
 * notices share one layout from AddNotice, which returns the parts that the sdk components are
 * then connected to.
 */
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"
#include "scenes/kernel_scene.h"
#include "scenes/kit/kit.h"
#include "sdk/overlays/decorations.h"
#include "sdk/overlays/force_update.h"
#include "sdk/overlays/loading_transition.h"
#include "sdk/overlays/no_internet_panel.h"

namespace scenes {
namespace {

using namespace kit;

// `picture` can be an emoji as well as a path, since it goes straight to Picture.
struct NoticeTexts {
    const char* title;
    const char* picture;
    const char* message;
    const char* action;
};

// References into the object tree, for wiring right after building; the tree owns the objects.
struct Notice {
    SceneObject& popup;
    SceneObject& card;
    Button& button;
};

/// A card with one button, over a shade that covers the game. It starts hidden.
Notice AddNotice(SceneObject& canvas, const NoticeTexts& texts) {
    SceneObject& popup = Group(canvas, "Popup");
    Blocker(popup, "Shade", kShade.WithAlpha(0.8f));
    SceneObject& card = Card(popup, "Card", texts.title, At({0, 0}, {860, 900}));
    Picture(card, "Glow", Sprite::Load("Graphics/UI/glow"), At({0, 185}, {440, 440}), ShadesOf(Tone::Accent).top);
    Picture(card, "Picture", texts.picture, At({0, 185}, {220, 220}));
    Paragraph(card, "Message", texts.message, 46, At({0, -55}, {700, 220}));
    Button& button = TextButton(card, "Continue", texts.action, Tone::Main, At({0, -285}, {500, 150}));
    // Only the popup is switched off. The canvas stays active, and so does the component that the
    // caller adds to it, which can then bring the popup up.
    popup.SetActive(false);
    return {popup, card, button};
}

void AddNoInternetPanel(SceneObject& kernel) {
    SceneObject& canvas = AddCanvas(&kernel, "NoInternet", order::kOverlays).Object();
    const Notice notice = AddNotice(
        canvas,
        {"NO INTERNET", "📡", "You are offline. You can keep playing, but free rewards need a connection.", "Continue"});
    auto& panel = canvas.Add<sdk::NoInternetPanel>();
    panel.popup = notice.popup;
    // This panel is given its button, whereas the update notice below has its clicks wired here.
    panel.continueButton = notice.button;
}

void AddForceUpdate(SceneObject& kernel) {
    // One above the other overlays, so an update notice covers the offline notice when both are
    // open.
    SceneObject& canvas = AddCanvas(&kernel, "ForceUpdate", order::kOverlays + 1).Object();
    const Notice notice = AddNotice(
        canvas,
        {"NEW VERSION", "🚀", "A new Twinpath is waiting in the store. Your progress comes with you.", "Update"});
    Button& close = CloseButton(notice.card);
    auto& update = canvas.Add<sdk::ForceUpdate>();
    update.autoCheckOnStart = true;
    update.popupForceUpdate = notice.popup;
    update.closeBtn = close.Object();
    notice.button.onClick.Wire(update, &sdk::ForceUpdate::OnContinueClick);
    close.onClick.Wire(update, &sdk::ForceUpdate::OnCloseClick);
}

/// A ring of fading dots, one for each step of its turn.
void AddSpinner(SceneObject& parent, Vec2 position) {
    // The dots close into a full ring when the step is 360 / 8 = 45 degrees. The step is read from
    // the component, so a change of its angle needs a matching count here.
    constexpr int kDots = 8;
    SceneObject& spinner = Group(parent, "Spinner", At(position));
    const float step = spinner.Add<sdk::RotateScriptSnap>().angle;
    for (int i = 0; i < kDots; ++i) {
        // Runs from 0 to 7/8, so the last dot is still faintly visible. Dot 0 is 64 wide and
        // opaque, dot 4 is 48 wide at half strength, and dot 7 is 36 wide at 0.125.
        const float age = static_cast<float>(i) / kDots;
        const Vec2 place = Rotated({0, 190}, -step * static_cast<float>(i));
        Picture(spinner, "Dot", Rounded(32), At(place, Vec2(Lerp(64.f, 32.f, age))), kWhite.WithAlpha(1 - age));
    }
}

void AddCurtain(SceneObject& kernel) {
    Canvas& canvas = AddCanvas(&kernel, "AdCurtain", order::kOverlays);
    SceneObject& object = canvas.Object();
    SceneObject& visual = Blocker(object, "LoadingAds", kWell).Object();
    Picture(visual, "Glow", Sprite::Load("Graphics/UI/glow"), At({0, 140}, {1000, 1000}),
            ShadesOf(Tone::Second).bottom);
    AddSpinner(visual, {0, 140});
    Picture(visual, "Picture", "☕", At({0, 150}, {180, 180}));
    Label(visual, "Title", "Short break", 84, At({0, -220}, {860, 120}), kShade);
    Label(visual, "Message", "The game goes on after this ad", 46, At({0, -325}, {860, 70}), kShade);

    auto& curtain = object.Add<sdk::LoadingTransition>();
    curtain.graphicRaycaster = canvas;
    // The group is on the canvas object, so its alpha takes in the shade, the spinner and the
    // texts together.
    curtain.canvasGroup = object.Add<CanvasGroup>();
    curtain.loadingAds = visual;
    // Here the whole canvas is switched off, component included, unlike the notices, where the
    // component stays active. Something outside has to activate the curtain.
    object.SetActive(false);
}

}  // namespace

void BuildKernelOverlays(SceneObject& kernel) {
    AddNoInternetPanel(kernel);
    AddForceUpdate(kernel);
    AddCurtain(kernel);
}

}  // namespace scenes
