#pragma once

/// What the game may ask of the screen and the machine.

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {

/// In pixels, from the bottom left.
class Screen {
public:
    [[nodiscard]] static Vec2 Size();
    [[nodiscard]] static float Width() { return Size().x; }
    [[nodiscard]] static float Height() { return Size().y; }
    [[nodiscard]] static Rect SafeArea();
    [[nodiscard]] static float DotsPerInch();
    [[nodiscard]] static int RefreshRate();

    /// Raised at the start of a frame, once the canvases have their new sizes.
    [[nodiscard]] static Signal<>& OnResized();
};

enum class Reachability { None, Mobile, Wifi };

class Device {
public:
    [[nodiscard]] static int MemoryMegabytes();
    /// The setting "device.network".
    [[nodiscard]] static Reachability Network();
    /// A two-letter code such as "en".
    [[nodiscard]] static std::string Language();

    static void Vibrate();
    /// Opens an http or https address in the user's browser. Anything else is only logged.
    static void OpenUrl(const std::string& url);
};

}  // namespace engine
