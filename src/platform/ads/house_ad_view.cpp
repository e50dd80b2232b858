/*
 * Builds a house ad view from a template and fills in its picture and texts. `Present` replaces
 * only that content, so an open view can turn to another ad and keep the button connections made
 * after `Open`.
 */
#include "platform/ads/house_ad_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

HouseAdView& HouseAdView::Open(const Template& recipe, const HouseAd& ad) {
    SceneObject& root = recipe.Instantiate();
    root.KeepAcrossScenes();
    auto& view = *root.Get<HouseAdView>();
    view.Present(ad);
    return view;
}

void HouseAdView::Remove() {
    Object().Destroy();
}

void HouseAdView::Present(const HouseAd& ad) {
    picture->sprite = Sprite::Load(ad.picture);
    headline->text = ad.headline;
    text->text = ad.text;
}

float HouseAdView::ScaleFactor() const {
    return Object().Get<Canvas>()->ScaleFactor();
}

}  // namespace platform
