#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"
#include "sdk/prelude.h"

namespace sdk {

/// A console over the whole screen: rows of buttons, and under them a text that scrolls.
class ConsoleBase : public Component {
public:
    void Nextcolor();

    /// Gives the text its style, colour included.
    std::optional<GuiSkin> GUISkin;
    /// Divides the screen's density. It is read once, when the console is first drawn.
    int DpiScalingFactor = 100;
    float FontScale = 1;
    /// Their counterparts for an authoring editor, which the size buttons keep in step.
    float DpiScalingFactorEditor = 100;
    float FontScaleEditor = 1;
    bool IsShow = false;
    /// Whether a closed console leaves a button that opens it.
    bool ShowButton = true;
    /// Deactivates the object as it is created.
    bool autoHideOnDevice = false;

protected:
    /// An override must call this one too.
    void OnCreate() override;
    /// True when it has just been clicked.
    bool Button(std::string_view label);

    [[nodiscard]] virtual std::string JoinedLines() const = 0;
    virtual void ClearLines() = 0;
    /// Comes between the first row of buttons and the last.
    virtual void LayOutOwnButtons() {}

    // For a console that shows a request and its answer. Neither log console does.
    static constexpr int MarginFix = 0;
    std::string status_ = "Ready";
    std::string lastResponse_;
    Sprite lastResponsePicture_;

private:
    void OnGui() override;
    void LayOutLookButtons();
    void LayOutLines();
    void Resize(int steps);
    void DropStyles();

    [[nodiscard]] float ScaleFactor();
    [[nodiscard]] int FontSize();
    [[nodiscard]] const GuiStyle& LinesStyle();
    [[nodiscard]] const GuiStyle& ButtonStyle();

    Vec2 scrollPosition_;
    std::optional<float> scaleFactor_;
    std::optional<GuiStyle> linesStyle_;
    std::optional<GuiStyle> buttonStyle_;
    std::size_t color_ = 0;
};

}  // namespace sdk
