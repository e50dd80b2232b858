/// The privacy policy. Its text must follow any change in what the program stores or sends.

#include <array>

#include "engine/ui/scroll_view.h"
#include "game/popups/ui_popup_policy.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"

namespace scenes {
namespace {

using namespace kit;

// Plain pointers to literals let the whole text be a constant.
struct Section {
    const char* heading;
    const char* body;
};

// The size is given by hand. More sections than it allows do not compile, but fewer would leave
// null texts at the end, so it must change with the list.
constexpr std::array<Section, 6> kSections{{
    {"In short",
     "Twinpath needs no account and never asks for your name. As it is shipped, it sends nothing anywhere: all that it "
     "keeps is in its data folder on this device."},
    {"Your game",
     "It saves your levels, stars, coins, boosters, themes and switches, your unfinished board, and when you last took "
     "a gift or a spin."},
    {"Records of use",
     "It writes a log, error reports, and a record of what happens: launches, levels, screens, purchases with coins "
     "and ads shown. With them it keeps identifiers made up for this installation and notes the device's memory, frame "
     "rate and kind of connection. These files are limited in size and are not uploaded."},
    {"Ads",
     "The ads are the game's own and no ad network sees you. Where you are asked for consent, your answer is saved on "
     "this device."},
    {"When it goes online",
     "Whoever installs the game can give it a server for its settings and extra levels. It then downloads them, and "
     "that server sees your network address. If a store page is set, the rate and update buttons open it in your "
     "browser."},
    {"Erasing it all",
     "Delete the data folder, normally .local/share/twinpath in your home folder. Your progress goes with it."},
}};

// Leaves 80 units on either side of the card. Headings and bodies share it, because the height of
// a text depends on where its lines break.
constexpr float kTextWidth = 720;

/// Puts a text `depth` below the top of its parent and returns the depth of its last line's foot.
float Stack(Text& text, float depth) {
    text.style.horizontal = HorizontalAlign::Left;
    // Measured while the text already has the width of its column. At any other width the lines
    // would break elsewhere and the height would not fit.
    const float height = text.PreferredHeight();
    // Places go by the centre, hence the half height. A text 50 high at depth 15 is centred 40
    // below the top, and 65 is returned for the next one.
    Put(text.Object(), At({0, -depth - height / 2}, {kTextWidth, height}, kTop));
    return depth + height;
}

}  // namespace

// Stacks the sections from top to bottom, with `depth` carrying the foot of one text to the next.
void BuildPolicyPopup(game::UIPopupController& popups) {
    constexpr float kGap = 30;
    auto& popup = AddSlidingPopup<game::UIPopupPolicy>(popups, game::PopupKind::Policy, "PolicyPopup", "Privacy Policy",
                                                       {kPopupWidth, 1280});
    SceneObject& card = *popup.popupContent;
    CloseButton(card).onClick.Wire(popup, &game::UIPopupPolicy::ClosePolicyPopup);

    Image& well = Picture(card, "Well", Rounded(36), Filling(48, 112, 48, 54), kCardWell.WithAlpha(0.35f));
    auto& view = Group(well.Object(), "Scroll", Filling(0, 8, 0, 8)).Add<ScrollView>();
    view.movement = ScrollView::Movement::Clamped;
    // The length is not known until all the texts are measured, so it is 0 here and set after the
    // loop.
    PrepareScrolling(view, 0);
    popup.contentPolicy = view.content;

    // Only the width matters here, since `Stack` gives each text its final place.
    const Place column = At({}, {kTextWidth, 0});
    // Half a gap, 15 units, precedes the first heading.
    float depth = kGap / 2;
    for (const Section& section : kSections) {
        Text& heading = InkLabel(*view.content, "Heading", section.heading, 44, column);
        heading.color = ShadesOf(Tone::Danger).lip;
        depth = Stack(heading, depth);
        // The gap follows the body alone, so a heading stays close to its own text. The last one
        // also leaves 30 units free at the end.
        depth = Stack(Paragraph(*view.content, "Body", section.body, 36, column), depth) + kGap;
    }
    // Without this the content would keep its length of 0 and the policy could not be scrolled to
    // its end.
    view.content->SetSizeDelta({0, depth});
}

}  // namespace scenes
