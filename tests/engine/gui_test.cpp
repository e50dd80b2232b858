#include "engine/ui/gui.h"

#include <algorithm>

#include "engine/render/frame.h"
#include "engine/ui/widgets.h"
#include "support/app_test.h"

namespace engine {
namespace {

class Console final : public Component {
public:
    std::string clicked;
    std::string lines = "one line";
    Vec2 scroll;

private:
    void OnGui() override {
        Gui::Row([this] {
            for (const char* label : {"Clear", "Close"}) {
                if (Gui::Button(label, Gui::Skin().button, {.minHeight = 50})) clicked += label;
            }
        });
        if (clicked.ends_with("Close")) return;
        GuiStyle style = Gui::Skin().textArea;
        style.fontSize = 30;
        style.textColor = Color::Hex(0x00ff00);
        scroll.y += Gui::DragDelta().y;
        Gui::ScrollView(scroll, {}, [&] { Gui::TextArea(lines, style); });
    }
};

class GuiTest : public support::AppTest {
protected:
    void SetUp() override {
        Launch([this] {
            console = &SceneObject::Create("Console").Add<Console>();
            SceneObject& below = SceneObject::Create("Canvas").Add<Canvas>().Object().AddChild("Below");
            below.SetAnchors({0, 0}, {1, 1});
            below.Add<Image>().takesPointer = true;
            below.Add<Button>().onClick.Connect(console, [this] { ++tapsBelow; });
        });
        Step(2);
    }

    static Vec2 MiddleOf(std::string_view text) {
        return std::ranges::find(Gui::Widgets(), text, &GuiWidget::text)->screenRect.Center();
    }

    Console* console = nullptr;
    int tapsBelow = 0;
};

TEST_F(GuiTest, WidgetsTakeTapsFromWhatIsBelowOnlyWhileTheyShow) {
    EXPECT_EQ(MiddleOf("Clear").y, MiddleOf("Close").y);
    TapScreen(MiddleOf("Clear"));
    TapScreen({200, 200});
    const Vec2 close = MiddleOf("Close");
    TapScreen(close);
    EXPECT_EQ(console->clicked, "ClearClose");
    EXPECT_EQ(tapsBelow, 0);

    TapScreen({200, 200});
    console->Object().SetActive(false);
    Step();
    TapScreen(close);
    EXPECT_EQ(tapsBelow, 2);
    EXPECT_TRUE(Gui::Widgets().empty());
}

TEST_F(GuiTest, ALongTextIsDrawnAndScrollsByDragAndWheelWithinItsLength) {
    for (int i = 0; i < 100; ++i) console->lines += "\nanother line";
    Step(2);
    const auto isGreen = [](Pixel pixel) { return (pixel & 0xff00) > 0xe000 && (pixel & 0xff) < 0x20; };
    const Raster frame = CaptureFrame();
    EXPECT_GT(std::ranges::count_if(frame.WithMargin(), isGreen), 1000);

    Drag({200, 200}, {200, 500});
    EXPECT_NEAR(console->scroll.y, 300, 10);
    Wheel({200, 200}, -1);
    Step(2);
    EXPECT_GT(console->scroll.y, 320);
    console->scroll.y = 1e6f;
    Step();
    EXPECT_LT(console->scroll.y, 4000);
}

}  // namespace
}  // namespace engine
