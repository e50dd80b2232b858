/*
 * Chooses once, at creation, which side of the picture follows the screen, and centres it.
 */
#include "sdk/widgets/background_fitter.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace sdk {

void BackgroundFitter::OnCreate() {
    auto* fitter = Object().Get<AspectFitter>();
    if (!fitter) fitter = &Object().Add<AspectFitter>();
    const float pictureAspect = size.x / size.y;
    const float screenAspect = Screen::Width() / Screen::Height();
    fitter->aspectRatio = pictureAspect;
    // A 1:1 picture on a 2:1 screen takes the full width, and its height becomes twice the
    // screen's. A wider picture takes the full height and overflows sideways.
    if (pictureAspect <= screenAspect) {
        fitter->mode = AspectFitter::Mode::WidthControlsHeight;
        Object().SetAnchors({0, 0.5f}, {1, 0.5f});
    } else {
        fitter->mode = AspectFitter::Mode::HeightControlsWidth;
        Object().SetAnchors({0.5f, 0}, {0.5f, 1});
    }
    // Clears offsets left from the scene, which would shift or resize the picture against its
    // anchors.
    Object().SetAnchoredPosition({});
    Object().SetSizeDelta({});
    Log::Info("{}/{}", pictureAspect, screenAspect);
}

}  // namespace sdk
