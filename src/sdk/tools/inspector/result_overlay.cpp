#include "sdk/tools/inspector/result_overlay.h"

#include <fmt/core.h>

#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "sdk/tools/inspector/vorel_sdk_inspector.h"

namespace sdk {
namespace {

using Result = LibRequiredDataValidateResult;

constexpr int kSortingOrder = 2000;
/// Half the usual, which brings the sizes below up to what a finger can use.
constexpr Vec2 kReferenceSize = {540, 960};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

constexpr float kRowHeight = 80;
constexpr float kFirstRowTop = 100;
constexpr float kIndent = 20;
constexpr float kRowMargins = 50;
constexpr float kContentMargins = 180;
constexpr float kTextSize = 28;
/// Red alone is hard to read on the grey.
constexpr float kOutlineWidth = 1.5f;
constexpr Vec2 kCloseSize{100, 50};
constexpr Vec2 kClosePosition{-30, -30};
constexpr Color kViewportColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

SceneObject& AddFilling(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetAnchors({0, 0}, {1, 1});
    return object;
}

SceneObject& AddAtCorner(SceneObject& parent, std::string name, Vec2 corner, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetAnchors(corner, corner);
    object.SetPivot(corner);
    object.SetAnchoredPosition(position);
    object.SetSizeDelta(size);
    return object;
}

Image& AddPlate(SceneObject& object, Color color) {
    auto& image = object.Add<Image>();
    image.color = color;
    image.takesPointer = true;
    return image;
}

Text& AddText(SceneObject& object, std::string text, Color color) {
    auto& label = object.Add<Text>();
    label.text = std::move(text);
    label.color = color;
    label.style = {.size = kTextSize, .weight = FontWeight::Medium, .colorTags = false};
    return label;
}

std::string PointText(Vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

/// Returns how many rows it has made under this one.
int CreateItem(SceneObject& content, const Result& result, int row, int level) {
    const Vec2 position(kIndent * static_cast<float>(level + 1), -kFirstRowTop - kRowHeight * static_cast<float>(row));
    SceneObject& item =
        AddAtCorner(content, "Item " + result.Name, kTopLeft, position, {content.Size().x - kRowMargins, kRowHeight});
    TextStyle& style = AddText(item, result.Name, result.IsValid ? kGreen : kRed).style;
    style.horizontal = HorizontalAlign::Left;
    style.outlineWidth = kOutlineWidth;
    if (!result.IsValid) {
        style.weight = FontWeight::ExtraBold;
        style.italic = true;
    }
    VorelSdkInspector::LogInfo(fmt::format("createItem {} , {} , {} , {} , {} , {} , {} , {}", result.Name, row, level,
                                           Screen::Width(), Screen::Height(), Screen::DotsPerInch(),
                                           PointText(item.AnchorMin()), PointText(item.AnchorMax())));
    int under = 0;
    for (const Result& dependency : result.deps) {
        under += 1 + CreateItem(content, dependency, row + under + 1, level + 1);
    }
    return under;
}

void AddCloseButton(SceneObject& canvas) {
    SceneObject& object = AddAtCorner(canvas, "CloseButton", kTopRight, kClosePosition, kCloseSize);
    Image& plate = AddPlate(object, kGreen);
    auto& button = object.Add<Button>();
    button.image = plate;
    button.onClick.Wire(canvas, &SceneObject::Destroy);
    AddText(AddFilling(object, "ButtonText"), "Close", kBlack);
}

}  // namespace

SceneObject& CreateInspectorCanvas(std::string name) {
    auto& canvas = SceneObject::Create(std::move(name)).Add<Canvas>(kSortingOrder);
    canvas.referenceSize = kReferenceSize;
    canvas.showsWholeReference = true;
    canvas.Fit();
    return canvas.Object();
}

void BuildResultOverlay(const std::vector<Result>& results) {
    SceneObject& canvas = CreateInspectorCanvas("Canvas");
    SceneObject& view = AddFilling(canvas, "ScrollView");
    SceneObject& viewport = AddFilling(view, "Viewport");
    viewport.Add<Mask>();
    AddPlate(viewport, kViewportColor);

    SceneObject& content = viewport.AddChild("Content");
    content.SetAnchors(kTopLeft, kTopRight);
    content.SetPivot({0.5f, 1});
    int rows = 0;
    for (const Result& result : results) rows += 1 + CreateItem(content, result, rows, 0);
    content.SetSizeDelta({0, kRowHeight * static_cast<float>(rows) + kContentMargins});
    view.Add<ScrollView>().content = content;

    AddCloseButton(canvas);
}

}  // namespace sdk
