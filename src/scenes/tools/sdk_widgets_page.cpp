// The page that shows the SDK's spinners and helper scripts at work.

#include <fmt/core.h>

#include "scenes/tools/test_page.h"
#include "sdk/overlays/decorations.h"
#include "sdk/widgets/action_scripts.h"
#include "sdk/widgets/int_scripts.h"
#include "sdk/widgets/sdk_extenstions.h"
#include "sdk/widgets/sdk_rate_us.h"
#include "sdk/widgets/stop_time.h"

namespace scenes {
namespace {

using namespace kit;
using sdk::SdkRateUs;

// Sets the number of stars built as well as how they are centred, since AddStar derives each
// position from it.
constexpr int kStars = 5;
/// From here on the player is thanked; below it, offered the feedback form.
constexpr int kHappyStars = 4;

/// A picture over its caption, in one of four columns.
Image& AddExhibit(SceneObject& shelf, int column, const std::string& caption, std::string_view picture) {
    // Columns 0 to 3 land at -348, -116, 116 and 348, symmetric about the shelf's middle. A
    // caption 220 wide in a pitch of 232 leaves a gap of 12 to its neighbour.
    const float x = (static_cast<float>(column) - 1.5f) * 232;
    InkLabel(shelf, "Caption", caption, 34, At({x, -92}, {220, 50}));
    return Picture(shelf, caption, picture, At({x, 28}, {140, 140}));
}

sdk::ActionScriptScaleIn& AddScaleIn(SceneObject& object) {
    auto& scaleIn = object.Add<sdk::ActionScriptScaleIn>();
    // The slope into the last key is negative, so the curve passes above 1 and comes back down to
    // it: the object grows slightly too large, then settles at full size.
    scaleIn.curve.keys = {{.time = 0, .value = 0, .outTangent = 4}, {.time = 1, .value = 1, .inTangent = -0.5f}};
    scaleIn.startOnEnable = true;
    return scaleIn;
}

void AddMotions(TestPage& page) {
    SceneObject& shelf = Picture(page.Content(), "Shelf", Rounded(30), page.NextRow(270), kCardWell).Object();
    AddExhibit(shelf, 0, "Smooth", "Graphics/UI/wheel").Object().Add<sdk::RotateScriptSmooth>();
    AddExhibit(shelf, 1, "Snap", "Graphics/UI/hammer").Object().Add<sdk::RotateScriptSnap>();
    Image& pulsing = AddExhibit(shelf, 2, "Pulse", "💡");
    pulsing.Object().Add<sdk::FadeScript>().img = pulsing;
    auto& scaleIn = AddScaleIn(AddExhibit(shelf, 3, "Growing", "🎁").Object());

    // Leaving the page disables the script too, so that time never stays stopped out of sight.
    auto& stop = shelf.Add<sdk::StopTime>();
    // Being enabled is what stands for stopped time here, so the script has to start disabled, or
    // time would stop before the button is pressed.
    stop.SetEnabled(false);
    Button& toggle = page.AddButton("Stop game time");
    toggle.onClick.Connect(stop, [&stop, label = toggle.Object().GetInChildren<Text>()] {
        // The state flips first and the caption is read from the result, so the button names what
        // the next press will do.
        stop.SetEnabled(!stop.IsEnabled());
        label->text = stop.IsEnabled() ? "Resume game time" : "Stop game time";
    });
    page.AddButton("Grow again").onClick.Connect(scaleIn, [&scaleIn] { scaleIn.StartAction(); });
}

void AddStar(SdkRateUs& rating, int number) {
    // With five stars, numbers 1, 3 and 5 give x = -280, 0 and 280. The cast comes before the
    // halving, so an even count of stars would keep its half steps.
    const float x = static_cast<float>(2 * number - kStars - 1) / 2 * 140;
    Image& picture =
        Picture(*rating.rateUs, fmt::format("Star{}", number), "Graphics/UI/star_empty", At({x, 150}, {130, 130}));
    picture.takesPointer = true;
    picture.Object().Add<Button>().onClick.Wire(rating, &SdkRateUs::ChooseStar, number);

    auto& script = picture.Object().Add<sdk::IntScriptSetSprite>();
    script.value = number;
    script.image = picture;
    // Taken from the picture as built, so an unlit star looks the same as it did at first.
    script.spriteOff = picture.sprite;
    script.spriteOn = Sprite::Load("Graphics/UI/star");
    rating.starScripts.emplace_back(script);
}

// Adds a button whose script compares the rating with `stars` in the way that `type` says. The
// label is handed to the script too, with a fainter white for the off state.
Button& AddStarButton(SdkRateUs& rating, const std::string& text, float x, sdk::IntScript::CompareType type,
                      int stars) {
    Button& button = TextButton(*rating.rateUs, text, text, Tone::Main, At({x, -170}, {340, 130}));
    auto& script = button.Object().Add<sdk::IntScriptSetInteractable>();
    script.btn = button;
    script.type = type;
    script.value = stars;
    script.texts = {button.Object().GetInChildren<Text>()};
    script.colorOff = kWhite.WithAlpha(0.6f);
    rating.starScripts.emplace_back(script);
    return button;
}

SdkRateUs& AddRatePopup(SceneObject& popups) {
    using Compare = sdk::IntScript::CompareType;
    SceneObject& popup = Group(popups, "SdkRateUs");
    Blocker(popup, "Shade", kShade.WithAlpha(0.7f));
    SceneObject& card = Card(popup, "Card", "RATE US", At({0, 0}, {860, 680}));
    AddScaleIn(card);

    auto& rating = popup.Add<SdkRateUs>();
    rating.starOnEnable = kHappyStars - 1;
    // Must be set before any star, the thanks or the two star buttons are added, because they are
    // created under `*rating.rateUs`.
    rating.rateUs = Group(card, "Stars");
    rating.feedBack = Paragraph(card, "Form", "An app would ask here what could be better.", 46, Filling(90)).Object();
    rating.onRateUs = {popup.Add<sdk::NativeRateUsHandlerScript>()};
    CloseButton(card).onClick.Wire(rating, &SdkRateUs::Close);
    // Counts from 1, as the number is passed to ChooseStar as the rating and is also the star's
    // own threshold.
    for (int number = 1; number <= kStars; ++number) AddStar(rating, number);

    Text& thanks = InkLabel(*rating.rateUs, "Thanks", "Thank you!", 56, At({0, -5}, {600, 80}));
    auto& whenHappy = thanks.Object().Add<sdk::IntScriptSetActive>();
    whenHappy.value = kHappyStars;
    // Besides the stars, the thanks and both buttons join this list, which ends with eight
    // scripts: 5 + 1 + 2. One left out would not be among those the rating holds.
    rating.starScripts.emplace_back(whenHappy);

    // The two limits meet without overlapping: 3 stars fall to Feedback and 4 to Rate. Both derive
    // from kHappyStars, so moving it keeps them complementary.
    AddStarButton(rating, "Feedback", -182, Compare::SmallerOrEqual, kHappyStars - 1)
        .onClick.Wire(rating, &SdkRateUs::ShowFeedbackForm);
    Button& rate = AddStarButton(rating, "Rate", 182, Compare::GreaterOrEqual, kHappyStars);
    rate.onClick.Wire(rating, &SdkRateUs::RateUs);
    rate.onClick.Wire(rating, &SdkRateUs::Close);
    return rating;
}

}  // namespace

void FillWidgetsPage(TestPage& page, const TestPageContext& context) {
    page.AddHeading("Motions: only the pulse follows game time");
    AddMotions(page);

    page.AddHeading("Threshold scripts and dates");
    // The popup is built once, while the page is being filled, and a press only calls ShowRateUs
    // on it.
    page.AddButton("Rate-us popup").onClick.Wire(AddRatePopup(context.popups), &SdkRateUs::ShowRateUs);
    InkLabel(page.Content(), "EpochDay", fmt::format("Today is day {}", sdk::SdkExtenstions::GetEpochDate()), 38,
             page.NextHalf());
}

}  // namespace scenes
