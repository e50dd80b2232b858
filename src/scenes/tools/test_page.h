#pragma once

#include <string>

#include "engine/ui/scroll_view.h"
#include "scenes/kit/kit.h"

namespace sdk {
class ServicesTestPanel;
}

namespace scenes {

/// Fills a page of the SDK's test scene from the top down: headings, and under them widgets two to a row.
class TestPage {
public:
    static constexpr float kRowHeight = 112;

    /// Makes `object` a view that scrolls.
    explicit TestPage(SceneObject& object);

    [[nodiscard]] SceneObject& Content() const { return *view_.content; }
    void AddHeading(const std::string& text);
    /// The next free half of a row.
    [[nodiscard]] kit::Place NextHalf();
    /// A whole new row.
    [[nodiscard]] kit::Place NextRow(float height = kRowHeight);
    /// In the next half, and named by its text.
    Button& AddButton(const std::string& text, kit::Tone tone = kit::Tone::Second);

private:
    ScrollView& view_;
    /// From the content's top.
    float used_ = 0;
    bool hasFreeHalf_ = false;
};

// The pages, in sdk_test_pages.cpp and sdk_widgets_page.cpp.
struct TestPageContext {
    sdk::ServicesTestPanel& panel;
    /// Over the pages and the log.
    SceneObject& popups;
};

void FillAdsPage(TestPage& page, const TestPageContext& context);
void FillToolsPage(TestPage& page, const TestPageContext& context);
void FillDataPage(TestPage& page, const TestPageContext& context);
void FillFramesPage(TestPage& page, const TestPageContext& context);
void FillWidgetsPage(TestPage& page, const TestPageContext& context);

}  // namespace scenes
