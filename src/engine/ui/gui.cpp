/*
 * Runs Dear ImGui as an overlay that a callback lays out anew. `Handle` turns host events into
 * pointer changes, wheel and drag; `Frame` replays each change in a pass of its own and ends with
 * one for the current pointer; `AppendTo` turns the triangles of the last pass into primitives.
 * The first widget of a pass opens the ImGui frame and `RunPass` closes it, so a pass without
 * widgets never starts one. All of this shares the static `gui`, whose widget list also decides
 * which presses `Handle` takes: hit tests use the layout of the last pass.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/owned.h"
#include "engine/core/static.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int kDefaultFontSize = 14;
constexpr int kLargestFontSize = 160;
/// ImGui sizes a font by the height of its lines, not by its em.
constexpr float kLineHeight = 1.4f;
constexpr float kSpacing = 4;
constexpr Color kTextAreaColor{0, 0, 0, 0.72f};
constexpr Color kButtonColor = Color::Hex(0x2f7fd6, 0.92f);
constexpr Color kButtonHoverColor = Color::Hex(0x5bb8ff);
constexpr Color kButtonPressColor = Color::Hex(0x194a8c);
constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

ImVec2 ToImGui(Vec2 vector) {
    return {vector.x, vector.y};
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec2 FromImGui(ImVec2 vector) {
    return {vector.x, vector.y};
}

/// Between pixels from the bottom left and pixels from the top left, either way.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

struct PointerState {
    Vec2 position{-FLT_MAX};
    bool isDown = false;
};

/// Dear ImGui's context, which exists only once a widget has been laid out.
class Surface {
public:
    Surface() {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Lets one draw list hold more vertices than a 16-bit index can reach; in return `Append`
        // must add `VtxOffset` to each index.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        ImGuiStyle& style = ImGui::GetStyle();
        style.WindowPadding = {};
        style.WindowBorderSize = 0;
        style.ItemSpacing = {kSpacing, kSpacing};
        style.FrameRounding = kSpacing;
        style.Colors[ImGuiCol_Button] = ToImGui(kButtonColor);
        style.Colors[ImGuiCol_ButtonHovered] = ToImGui(kButtonHoverColor);
        style.Colors[ImGuiCol_ButtonActive] = ToImGui(kButtonPressColor);
    }

    void Begin(const PointerState& pointer, float wheel) {
        // This has to come before `NewFrame`, which locks the atlas until the frame ends.
        if (fontsAreStale_) BuildFonts();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ToImGui(Screen::Size());
        io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
        io.MousePos = ToImGui(Flipped(pointer.position));
        io.MouseDown[0] = pointer.isDown;
        io.MouseWheel = wheel;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({});
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("Screen", nullptr, kBareWindow);
    }

    static void End() {
        ImGui::End();
        ImGui::Render();
    }

    /// Fonts cannot be added while widgets are laid out, so a size seen for the first time is scaled from another.
    void PushFont(int wanted) {
        const int size = wanted > 0 ? std::min(wanted, kLargestFontSize) : kDefaultFontSize;
        // An unknown size gets an empty slot here, which marks the fonts stale; the next `Begin`
        // then builds it.
        FontSlot& slot = fonts_[size];
        slot.isUsed = true;
        fontsAreStale_ = fontsAreStale_ || !slot.font;
        // There is always a font to borrow: `Begin` has built the atlas, and a build keeps at
        // least the slot that called for it.
        ImFont* font = slot.font ? slot.font : ImGui::GetIO().Fonts->Fonts.front();
        // Set on every push, as the font may have been lent to another size. Size 20 borrowing the
        // font of size 14 needs lines of 28 from lines of 20, a scale of 1.4; a size with its own
        // font gets 1.
        font->Scale = LineHeightOf(size) / font->FontSize;
        ImGui::PushFont(font);
    }

    void AppendTo(DrawList& list) const {
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* commands : std::span(data.CmdLists, data.CmdListsCount)) {
            for (const ImDrawCmd& command : commands->CmdBuffer) Append(*commands, command, list);
        }
    }

private:
    struct FontSlot {
        ImFont* font = nullptr;
        // Whether the size was asked for since the last build. It starts true, so that a new slot
        // survives the build it causes.
        bool isUsed = true;
    };

    static float LineHeightOf(int size) {
        return static_cast<float>(RoundToInt(static_cast<float>(size) * kLineHeight));
    }

    void BuildFonts() {
        std::erase_if(fonts_, [](const auto& entry) { return !entry.second.isUsed; });
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        // This frees the old fonts, so the loop below must replace the pointer in every slot that
        // is left.
        atlas.Clear();
        const auto face = Font::ForText(FontWeight::Medium);
        for (auto& [size, slot] : fonts_) {
            ImFontConfig config;
            config.SizePixels = LineHeightOf(size);
            slot = {face ? atlas.AddFontFromFileTTF(face->File().c_str(), config.SizePixels, &config)
                         : atlas.AddFontDefault(&config),
                    false};
        }
        unsigned char* coverage = nullptr;
        PixelPoint size;
        atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
        Raster raster(size);
        for (int y = 0; y < size.y; ++y, coverage += size.x) {
            std::transform(coverage, coverage + size.x, raster.Row(y), WhiteWithAlpha);
        }
        // A new raster replaces the old one instead of overwriting it, so primitives that still
        // share the old one keep their glyphs.
        glyphs_ = std::make_shared<const Raster>(std::move(raster));
        fontsAreStale_ = false;
    }

    void Append(const ImDrawList& commands, const ImDrawCmd& command, DrawList& list) const {
        const ImVec4& clip = command.ClipRect;
        Primitive triangle{.cornerCount = 3,
                           .clip = PixelRect{int(clip.x), int(clip.y), int(clip.z), int(clip.w)}.Intersection(
                               PixelRect::At({}, list.size))};
        if (triangle.clip.IsEmpty()) return;
        for (unsigned first = 0; first + 3 <= command.ElemCount; first += 3) {
            for (unsigned i = 0; i < 3; ++i) {
                const ImDrawIdx index = commands.IdxBuffer.Data[command.IdxOffset + first + i];
                const ImDrawVert& vertex = commands.VtxBuffer.Data[command.VtxOffset + index];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                // ImGui gives texture coordinates from 0 to 1, while a primitive takes texels:
                // 0.25 in an atlas 512 wide is texel 128.
                triangle.corners[i] = {FromImGui(vertex.pos), FromImGui(vertex.uv) * Vec2(glyphs_->Size()),
                                       ToPixel({color.x, color.y, color.z, color.w})};
            }
            // Plain shapes all point at one white texel.
            triangle.raster = triangle.corners[0].texel == triangle.corners[1].texel ? nullptr : glyphs_;
            list.primitives.push_back(triangle);
        }
    }

    static void Destroy(ImGuiContext* context) { ImGui::DestroyContext(context); }

    Owned<ImGuiContext, Destroy> context_{ImGui::CreateContext()};
    std::map<int, FontSlot> fonts_{{kDefaultFontSize, {}}};
    bool fontsAreStale_ = true;
    std::shared_ptr<const Raster> glyphs_;
};

struct GuiState {
    std::unique_ptr<Surface> surface;
    std::vector<GuiWidget> widgets;
    bool isLayingOut = false;
    bool isInRow = false;
    std::size_t rowStart = 0;

    PointerState pointer;
    /// The presses and releases since the last frame. Each gets a pass of its own, so that a quick tap is not lost.
    std::vector<PointerState> changes;
    PointerState pointerOfPass;
    float wheel = 0;
    Vec2 dragDelta;
};

Static<GuiState> gui;

bool IsOverWidget(Vec2 point) {
    return std::ranges::any_of(gui->widgets, [point](const GuiWidget& widget) {
        const bool takesPointer = widget.kind == GuiWidget::Kind::Button || widget.kind == GuiWidget::Kind::ScrollView;
        return takesPointer && widget.screenRect.Contains(point);
    });
}

void RunPass(const PointerState& pointer, const std::function<void()>& callOnGui) {
    gui->widgets.clear();
    gui->pointerOfPass = pointer;
    callOnGui();
    if (std::exchange(gui->isLayingOut, false)) Surface::End();
    // The first pass of a frame uses these up; otherwise each replayed change would scroll and
    // drag by the same amount again.
    gui->wheel = 0;
    gui->dragDelta = {};
}

void StartLayingOut() {
    if (std::exchange(gui->isLayingOut, true)) return;
    if (!gui->surface) gui->surface = std::make_unique<Surface>();
    gui->surface->Begin(gui->pointerOfPass, gui->wheel);
}

/// Sets up the place, the font and the colour of one widget while it lasts.
class WidgetScope {
public:
    WidgetScope(GuiWidget::Kind kind, std::string_view text, const GuiStyle& style) : index_(gui->widgets.size()) {
        StartLayingOut();
        // With 3 widgets before the row, index 3 starts a line, and 4 and 5 join it. Labels stand
        // outside the flow, so they are not joined.
        if (gui->isInRow && index_ > gui->rowStart && kind != GuiWidget::Kind::Label) ImGui::SameLine();
        gui->widgets.push_back({kind, std::string(text), {}, style});
        gui->surface->PushFont(style.fontSize);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));
        // Tells apart widgets with equal texts. A click needs the same ID in the pass of the press
        // and in that of the release, so the order of widgets should hold from pass to pass.
        ImGui::PushID(static_cast<int>(index_));
    }
    WidgetScope(const WidgetScope&) = delete;
    WidgetScope& operator=(const WidgetScope&) = delete;
    ~WidgetScope() {
        ImGui::PopID();
        ImGui::PopStyleColor();
        ImGui::PopFont();
    }

    void Cover(Vec2 topLeft, Vec2 size) const {
        // The bottom left and top right corners, flipped: on a screen 600 high, 100 by 30 at (10,
        // 20) spans (10, 550) to (110, 580).
        gui->widgets[index_].screenRect = {Flipped(topLeft + Vec2(0, size.y)), Flipped(topLeft + Vec2(size.x, 0))};
    }

private:
    std::size_t index_;
};

Vec2 Cursor() {
    return FromImGui(ImGui::GetCursorScreenPos());
}

Vec2 Limited(Vec2 size, const GuiLimits& limits) {
    // The minimum is applied last and so wins: between a minimum of 200 and a maximum of 100, the
    // width is 200.
    if (limits.maxWidth > 0) size.x = std::min(size.x, limits.maxWidth);
    return {std::max(size.x, limits.minWidth), std::max(size.y, limits.minHeight)};
}

/// 0 for a text that is not wrapped.
float WrapWidth(const GuiStyle& style, float width) {
    // A width of 100 with a padding of 4 wraps at 92. The result never falls below 1, because 0
    // would turn wrapping off.
    return style.wordWrap ? std::max(width - 2 * style.padding, 1.f) : 0;
}

Vec2 PaddedSize(std::string_view text, const GuiStyle& style, float width) {
    const char* first = text.empty() ? "" : text.data();
    return FromImGui(ImGui::CalcTextSize(first, first + text.size(), false, WrapWidth(style, width))) +
           2 * style.padding;
}

void PaintText(ImDrawList& target, Vec2 topLeft, float width, std::string_view text, const GuiStyle& style) {
    if (text.empty()) return;
    target.AddText(ImGui::GetFont(), ImGui::GetFontSize(), ToImGui(topLeft + style.padding),
                   ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size(), WrapWidth(style, width));
}

}  // namespace

const GuiSkin& Gui::Skin() {
    static constexpr GuiSkin kSkin;
    return kSkin;
}

bool Gui::Button(std::string_view label, const GuiStyle& style, const GuiLimits& limits) {
    const WidgetScope widget(GuiWidget::Kind::Button, label, style);
    const Vec2 size = Limited(PaddedSize(label, style, FLT_MAX) + Vec2(2 * style.padding, 0), limits);
    widget.Cover(Cursor(), size);
    // The stored copy ends in a null character, which `label` need not. ImGui returns true in the
    // pass that shows the release, provided the press began on this button too.
    return ImGui::Button(gui->widgets.back().text.c_str(), ToImGui(size));
}

void Gui::Label(Vec2 topLeft, Vec2 size, std::string_view text, const GuiStyle& style) {
    const WidgetScope widget(GuiWidget::Kind::Label, text, style);
    widget.Cover(topLeft, size);
    // The foreground list lies over all windows and is not clipped by a scroll view, and painting
    // on it leaves the cursor where it was.
    PaintText(*ImGui::GetForegroundDrawList(), topLeft, size.x, text, style);
}

void Gui::TextArea(std::string_view text, const GuiStyle& style, const GuiLimits& limits) {
    const WidgetScope widget(GuiWidget::Kind::TextArea, text, style);
    const Vec2 room = FromImGui(ImGui::GetContentRegionAvail());
    // The text is wrapped to this width both when measured and when painted, so the lines come out
    // the same even if the box is then shrunk to its text.
    const float widest = Limited(room, limits).x;
    Vec2 size = PaddedSize(text, style, widest);
    if (style.stretchWidth) size.x = widest;
    if (style.stretchHeight) size.y = std::max(size.y, room.y);
    size = Limited(size, limits);

    widget.Cover(Cursor(), size);
    ImDrawList& target = *ImGui::GetWindowDrawList();
    target.AddRectFilled(ToImGui(Cursor()), ToImGui(Cursor() + size), ImGui::GetColorU32(ToImGui(kTextAreaColor)));
    PaintText(target, Cursor(), widest, text, style);
    ImGui::Dummy(ToImGui(size));
}

void Gui::Row(const std::function<void()>& content) {
    gui->isInRow = true;
    gui->rowStart = gui->widgets.size();
    content();
    gui->isInRow = false;
}

void Gui::ScrollView(Vec2& position, const GuiLimits& limits, const std::function<void()>& content) {
    const WidgetScope widget(GuiWidget::Kind::ScrollView, {}, {});
    const Vec2 size = Limited(FromImGui(ImGui::GetContentRegionAvail()), limits);
    widget.Cover(Cursor(), size);

    // ImGui scrolls for the wheel and the bar, so `position` is imposed only when the caller has changed it.
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    const ImGuiID xKey = ImGui::GetID("x");
    const ImGuiID yKey = ImGui::GetID("y");
    const bool wasMoved = position != Vec2(memory.GetFloat(xKey), memory.GetFloat(yKey));
    // ImGui takes a negative value to mean that the axis is left alone, hence the floor of 0.
    if (wasMoved) ImGui::SetNextWindowScroll({std::max(position.x, 0.f), std::max(position.y, 0.f)});
    ImGui::BeginChild("View", ToImGui(size), false, ImGuiWindowFlags_NoMove);
    content();
    // Must be read before `EndChild`, while the view is still the current window.
    position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
    // Remembering what ImGui settled on lets a caller hand `position` back unchanged without it
    // counting as a move.
    memory.SetFloat(xKey, position.x);
    memory.SetFloat(yKey, position.y);
}

Vec2 Gui::DragDelta() {
    return gui->dragDelta;
}

std::span<const GuiWidget> Gui::Widgets() {
    return gui->widgets;
}

bool Gui::Handle(const HostEvent& event) {
    using Kind = HostEvent::Kind;
    PointerState& pointer = gui->pointer;
    switch (event.kind) {
        case Kind::PointerDown:
            // Clears the press and returns false in one go, so the moves and the release that
            // follow are not taken either.
            if (!IsOverWidget(event.position)) return pointer.isDown = false;
            gui->changes.push_back(pointer = {event.position, true});
            return true;
        case Kind::PointerMove:
            if (pointer.isDown) gui->dragDelta += event.position - pointer.position;
            pointer.position = event.position;
            return pointer.isDown;
        case Kind::PointerUp:
            if (!pointer.isDown) return false;
            gui->changes.push_back(pointer = {event.position, false});
            return true;
        case Kind::Wheel:
            if (!IsOverWidget(event.position)) return false;
            pointer.position = event.position;
            gui->wheel += event.wheel;
            return true;
        default:
            return false;
    }
}

void Gui::Frame(bool anyone, const std::function<void()>& callOnGui) {
    // Taken out even when nobody draws, so that an old press is not replayed once a component
    // appears.
    const std::vector<PointerState> changes = std::exchange(gui->changes, {});
    // An empty list makes `AppendTo` draw nothing and `Handle` refuse new presses.
    if (!anyone) return gui->widgets.clear();
    // A tap within one frame makes three passes: pressed, released, and the current state. The
    // callback runs in each, and the last is the one drawn.
    for (const PointerState& change : changes) RunPass(change, callOnGui);
    RunPass(gui->pointer, callOnGui);
}

void Gui::AppendTo(DrawList& list) {
    // A widget in the list means that the surface exists and that the last pass was rendered.
    if (!gui->widgets.empty()) gui->surface->AppendTo(list);
}

}  // namespace engine
