/*
 * Drives the two on-screen consoles through their drawn widgets, as a player would: labels are
 * found and tapped, and the text area is read back. The helpers step a frame before looking, so
 * what they see reflects the latest input.
 */
#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/tools/consoles/on_screen_debug_log.h"
#include "support/kernel_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Consoles : public KernelTest {
protected:
    void Press(std::string_view label) {
        Step();
        const auto widgets = Gui::Widgets();
        // The first widget with exactly this text is taken. The assertion returns before a missing
        // one could be dereferenced.
        const auto button = std::ranges::find(widgets, label, &GuiWidget::text);
        ASSERT_NE(button, widgets.end()) << label;
        TapScreen(button->screenRect.Center());
    }

    // Gives an empty widget when no text area is drawn, so a closed console also reads as empty
    // text.
    GuiWidget Lines() {
        Step();
        const auto widgets = Gui::Widgets();
        const auto area = std::ranges::find(widgets, GuiWidget::Kind::TextArea, &GuiWidget::kind);
        return area == widgets.end() ? GuiWidget{} : *area;
    }
};

TEST_F(Consoles, KeepTheLastLinesWrittenWhileOneExists) {
    StartKernel();
    OnScreenDebugLog::Log("too early");
    EXPECT_EQ(CountLogged("Please set a Instance"), 1);
    Kernel::AddOnScreenDebugLog();
    EXPECT_EQ(Lines().text, "");

    for (int line = 1; line <= 32; ++line) OnScreenDebugLog::Log(std::to_string(line));
    // The newest line comes first and 31 are kept, so 32 lines push out the 1 and the text ends
    // with the 2.
    EXPECT_THAT(Lines().text, testing::AllOf(StartsWith("32\n\n31\n"), EndsWith("\n3\n\n2\n")));

    const float top = Lines().screenRect.max.y;
    Drag({200, 200}, {200, 300});
    EXPECT_NEAR(Lines().screenRect.max.y, top + 100, 1);

    Press("Clear");
    Press("Check");
    EXPECT_EQ(Lines().text, "FireBaseController.FireBaseRemoteReadyTrue\n");
}

// Two consoles exist at once, so a record posted to both could easily be shown twice.
TEST_F(Consoles, ShowEachPostedRecordOnceHoweverManyThereAre) {
    StartKernel();
    SceneObject::Create("Hidden").Add<OnScreenDebugLog>().ShowButton = false;
    Step();
    EXPECT_THAT(Gui::Widgets(), IsEmpty());

    SceneObject::Create("Second").Add<OnScreenDebugLog>();
    Press("Show");
    Press("Clear");
    Press("Fire a test log");
    const std::string text = Lines().text;
    EXPECT_THAT(text, StartsWith("LogEvent: screen_view"));
    // Dropping the first character breaks the match at the start, so any match left would be a
    // second copy.
    EXPECT_THAT(text.substr(1), Not(HasSubstr("LogEvent")));

    Press("Close");
    // A console already exists, so it is opened again with its text instead of a third being
    // added.
    Kernel::AddOnScreenDebugLog();
    EXPECT_EQ(Lines().text, text);
    EXPECT_EQ(Scene::FindAll<OnScreenDebugLog>().size(), 2U);
}

TEST_F(Consoles, ChangeSizeAndColourAndClearTheSdkLog) {
    host.display.dotsPerInch = 200;
    Launch([] {});
    // These lines are written before the console exists, yet it shows them, oldest first: the log
    // itself holds them.
    UIDebugLog::Log("first", true);
    UIDebugLog::Log("second", true);
    Kernel::AddOnScreenDebugLog2();
    EXPECT_EQ(Lines().text, "first\nsecond");

    for (const char* label : {"Size +", "Size +", "Size -", "Color"}) Press(label);
    EXPECT_EQ(Lines().style.fontSize, 38);
    EXPECT_EQ(Lines().style.textColor, (Color{0, 1, 0, 1}));
    // The first press gave green; with four more the colours come round to white.
    for (int press = 0; press < 4; ++press) Press("Color");
    EXPECT_EQ(Lines().style.textColor, kWhite);

    Press("Clear");
    // Clearing empties the log itself, not just the console's view of it.
    EXPECT_THAT(UIDebugLog::GetLogs(), IsEmpty());
}

}  // namespace
}  // namespace support
