#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class DrawList;
struct HostEvent;

/// How an immediate-mode widget looks. Lengths are in screen pixels.
struct GuiStyle {
    /// 0 or less for the default size.
    int fontSize = 0;
    Color textColor;
    /// Between the widget's edge and its text.
    float padding = 0;
    bool wordWrap = false;
    /// Whether a text area fills the room it is given, or is only as large as its text.
    bool stretchWidth = true;
    bool stretchHeight = false;
};

/// The styles to copy from.
struct GuiSkin {
    GuiStyle button{.padding = 6};
    GuiStyle label;
    GuiStyle textArea{.padding = 4, .wordWrap = true};
};

/// Limits on a widget's size, in screen pixels; 0 sets none.
struct GuiLimits {
    float minWidth = 0;
    float maxWidth = 0;
    float minHeight = 0;
};

/// A widget as it was last laid out.
struct GuiWidget {
    enum class Kind { Button, Label, TextArea, ScrollView };

    Kind kind = Kind::Label;
    std::string text;
    /// In screen pixels from the bottom left, like the pointer.
    Rect screenRect;
    GuiStyle style;
};

/// The immediate-mode GUI, for developers' overlays: widgets laid out anew in each `Component::OnGui`, flowing down
/// from the top left of the screen, over everything else. Buttons and scroll views take the pointer from what is below.
class Gui {
public:
    [[nodiscard]] static const GuiSkin& Skin();

    /// True when it has just been clicked.
    static bool Button(std::string_view label, const GuiStyle& style, const GuiLimits& limits = {});
    /// Outside the flow; `topLeft` is in pixels from the top left of the screen.
    static void Label(Vec2 topLeft, Vec2 size, std::string_view text, const GuiStyle& style);
    /// Read-only.
    static void TextArea(std::string_view text, const GuiStyle& style, const GuiLimits& limits = {});

    /// Lays out side by side what `content` makes.
    static void Row(const std::function<void()>& content);
    /// Takes the rest of the screen. `position` is how far the content is scrolled; the wheel and the bar change it
    /// too, and it is held within the content.
    static void ScrollView(Vec2& position, const GuiLimits& limits, const std::function<void()>& content);

    /// How far the pressed pointer has moved since the widgets were last laid out, y upward. Use this in `OnGui`:
    /// `Input` does not see a press that the GUI has taken.
    [[nodiscard]] static Vec2 DragDelta();
    /// What is on screen now.
    [[nodiscard]] static std::span<const GuiWidget> Widgets();

    /// The application calls this for each pointer and wheel event. True when the GUI takes it.
    static bool Handle(const HostEvent& event);
    /// The application calls this once a frame. `anyone` is whether any component has an `OnGui`.
    static void Frame(bool anyone, const std::function<void()>& callOnGui);
    static void AppendTo(DrawList& list);
};

}  // namespace engine
