#include "sdk/tools/consoles/console_base.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/static.h"
#include "engine/host/device.h"
#include "engine/scene/scene_object.h"

namespace sdk {
namespace {

constexpr float kBaseFontSize = 16;
constexpr float kFontScaleStep = 0.2f;
constexpr int kDpiFactorStep = 10;
constexpr float kButtonsPerScreen = 40;
constexpr float kLinesPadding = 10;
constexpr std::array<Color, 5> fontColor{
    {{1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 0, 1}, {0, 1, 1, 1}}};

/// Of the screen as it is when a console is first drawn.
struct Measures {
    float ButtonHeight = std::floor(Screen::Height() / kButtonsPerScreen);
    float MainWindowWidth = Screen::Width();
    float MainWindowFullWidth = Screen::Width();
};

Static<Measures> measures;

}  // namespace

void ConsoleBase::OnCreate() {
    if (autoHideOnDevice) Object().SetActive(false);
}

void ConsoleBase::Nextcolor() {
    color_ = (color_ + 1) % fontColor.size();
}

bool ConsoleBase::Button(std::string_view label) {
    return Gui::Button(label, ButtonStyle(),
                       {.maxWidth = measures->MainWindowWidth, .minHeight = measures->ButtonHeight * ScaleFactor()});
}

void ConsoleBase::OnGui() {
    if (!IsShow) {
        if (ShowButton && Button("Show")) IsShow = true;
        return;
    }
    Gui::Row([this] {
        if (Button("Clear")) ClearLines();
        if (Button("Close")) IsShow = false;
    });
    LayOutOwnButtons();
    LayOutLookButtons();
    LayOutLines();
}

void ConsoleBase::LayOutLookButtons() {
    Gui::Row([this] {
        if (Button("Size +")) Resize(1);
        if (Button("Size -")) Resize(-1);
        if (Button("Color")) {
            Nextcolor();
            DropStyles();
        }
    });
}

void ConsoleBase::LayOutLines() {
    scrollPosition_.y += Gui::DragDelta().y;
    Gui::ScrollView(scrollPosition_, {.minWidth = measures->MainWindowFullWidth},
                    [this] { Gui::TextArea(JoinedLines(), LinesStyle(), {.maxWidth = measures->MainWindowWidth}); });
}

void ConsoleBase::Resize(int steps) {
    FontScale += kFontScaleStep * static_cast<float>(steps);
    FontScaleEditor += kFontScaleStep * static_cast<float>(steps);
    DpiScalingFactor += kDpiFactorStep * steps;
    DpiScalingFactorEditor += static_cast<float>(kDpiFactorStep * steps);
    DropStyles();
}

void ConsoleBase::DropStyles() {
    linesStyle_.reset();
    buttonStyle_.reset();
}

float ConsoleBase::ScaleFactor() {
    if (!scaleFactor_) scaleFactor_ = Screen::DotsPerInch() / static_cast<float>(std::max(DpiScalingFactor, 1));
    return *scaleFactor_;
}

int ConsoleBase::FontSize() {
    return RoundToInt(kBaseFontSize * ScaleFactor() * FontScale);
}

const GuiStyle& ConsoleBase::LinesStyle() {
    if (!linesStyle_) {
        linesStyle_ = {.fontSize = FontSize(),
                       .textColor = GUISkin ? GUISkin->textArea.textColor : fontColor[color_],
                       .padding = kLinesPadding,
                       .wordWrap = true,
                       .stretchWidth = false,
                       .stretchHeight = true};
    }
    return *linesStyle_;
}

const GuiStyle& ConsoleBase::ButtonStyle() {
    if (!buttonStyle_) {
        buttonStyle_ = Gui::Skin().button;
        buttonStyle_->fontSize = FontSize();
    }
    return *buttonStyle_;
}

}  // namespace sdk
