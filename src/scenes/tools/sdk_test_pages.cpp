/*
 * Fills the pages of the SDK test screen with headings, buttons and fields. Rows are taken from
 * the page one after another, so the order of the calls is the order on the screen. Pieces that
 * the services panel works with are stored in the panel shared through the context; the others
 * carry a component of their own or are wired on the spot.
 */
#include "engine/ui/fields.h"
#include "scenes/tools/test_page.h"
#include "sdk/kernel/kernel.h"
#include "sdk/tools/consoles/fps_debug_controller.h"
#include "sdk/tools/panels/built_in_button_test_sdk.h"
#include "sdk/tools/panels/services_test_panel.h"
#include "sdk/tools/panels/test_scripts.h"

namespace scenes {
namespace {

using namespace kit;
using Action = sdk::BuiltInFunctionTestSdk;

// The button gets no handler here. The component on the same object holds the action, so a new
// test needs a value in that enum and one call of this function.
void AddTestButton(TestPage& page, const std::string& text, Action action) {
    page.AddButton(text).Object().Add<sdk::BuiltInButtonTestSdk>().Enum = action;
}

void AddNativeAdView(TestPage& page, sdk::ServicesTestPanel& panel) {
    Image& plate = Picture(page.Content(), "NativeAd", Rounded(30), page.NextRow(150), kCardWell);
    plate.takesPointer = true;
    // The whole plate is both the view to show or hide and the area to tap, which is why it takes
    // the pointer above.
    panel.nativeAdView = panel.clickableAd = plate.Object();
    panel.nativeAdIcon = Picture(plate.Object(), "Icon", "📣", At({85, 0}, {110, 110}, kLeft));
    panel.nativeAdText = InkLabel(plate.Object(), "Title", "", 42, Filling(170, 0, 30, 0));
    // Hidden once everything is in place. Its row has already been taken from the page, so showing
    // it later moves nothing else.
    plate.Object().SetActive(false);
}

void AddTestPopup(SceneObject& popups) {
    SceneObject& popup = Group(popups, "TestPopup");
    popup.Add<sdk::TestPopup>();
    Blocker(popup, "Shade", kShade.WithAlpha(0.7f));
    SceneObject& card = Card(popup, "Card", "TEST POPUP", At({0, 0}, {860, 520}));
    Paragraph(card, "Message", "A popup to see ads and overlays against.", 46, At({0, -20}, {700, 240}));
    // The same component sits on the "Test popup" button of FillToolsPage, so one class serves
    // both buttons.
    CloseButton(card).Object().Add<sdk::ShowTestPopupButton>();
    popup.SetActive(false);
}

// The text shows an ellipsis until a value is written to it. The component is returned so that the
// caller can go on to set a key by name, as FillDataPage does.
sdk::TextRemoteConfig& AddRemoteLabel(TestPage& page, const std::string& name, sdk::RemoteConfigKey key) {
    SceneObject& well = Picture(page.Content(), name, Rounded(24), page.NextRow(76), kCardWell).Object();
    Text& text = InkLabel(well, "Value", "…", 36, Filling(26, 0, 26, 0));
    text.style.weight = FontWeight::Bold;
    text.style.horizontal = HorizontalAlign::Left;
    auto& label = text.Object().Add<sdk::TextRemoteConfig>();
    label.key = key;
    return label;
}

}  // namespace

void FillAdsPage(TestPage& page, const TestPageContext& context) {
    sdk::ServicesTestPanel& panel = context.panel;
    page.AddHeading("Full screen");
    // Placed from the top of the page instead of by NextRow, so the counter takes no row and sits
    // beside the heading.
    panel.textCoin =
        Counter(page.Content(), "Coins", Sprite::Load("Graphics/UI/coin"), At({365, -46}, {230, 60}, kTop));
    panel.watchAdsButton = page.AddButton("Rewarded ad", Tone::Main);
    // The button can't be pressed until something enables it through the panel's reference.
    panel.watchAdsButton->SetInteractable(false);
    panel.btnShowInterstitial = page.AddButton("Interstitial", Tone::Main);

    page.AddHeading("Banner");
    panel.btnBannerShow = page.AddButton("Show banner");
    panel.btnBannerHide = page.AddButton("Hide banner");
    panel.btnBannerSwitchNative = page.AddButton("Switch to rectangle");
    panel.btnBannerSwitchAdaptive = page.AddButton("Switch back");

    page.AddHeading("Other formats");
    panel.btnShowMrec = page.AddButton("Show rectangle");
    panel.btnHideMrec = page.AddButton("Hide rectangle");
    panel.btnShowCollapsible = page.AddButton("Show collapsible");
    panel.btnHideCollapsible = page.AddButton("Hide collapsible");
    panel.btnShowNativeAd = page.AddButton("Show native");
    panel.btnHideNativeAd = page.AddButton("Hide native");
    AddNativeAdView(page, panel);
}

void FillToolsPage(TestPage& page, const TestPageContext& context) {
    page.AddHeading("Logs and checks");
    AddTestButton(page, "Event console", Action::OnScreenDebugLog);
    AddTestButton(page, "SDK log console", Action::OnScreenUiDebugLog);
    // The log panel is dereferenced right here, so the context's panel must already have it when
    // this page is filled.
    page.AddButton("Log panel").onClick.Wire(*context.panel.logPanel, &SceneObject::SetActive, true);
    // The handler is a static function and uses nothing of this page, so the connection is tied to
    // the application and not to an object of the page.
    page.AddButton("Check integration", Tone::Main).onClick.Connect(Owner::Application(), &sdk::Kernel::ShowSdkInfo);

    page.AddHeading("Ads");
    AddTestButton(page, "Use sample ads", Action::FillTestAds);
    AddTestButton(page, "Log ad ids", Action::ShowAdsIds);
    AddTestButton(page, "Ad inspector", Action::AdmobInspector);
    AddTestButton(page, "Gated interstitial", Action::ShowInters);

    page.AddHeading("Other");
    AddTestButton(page, "Log the display", Action::ShowStatistics);
    AddTestButton(page, "Report level 1000", Action::LogStartLevel1000);
    AddTestButton(page, "Vibrate (no effect)", Action::Vibrate);
    page.AddButton("Test popup").Object().Add<sdk::ShowTestPopupButton>();
    // The popup goes under the context's popups and not into the page's content, so it takes no
    // row and is not laid out with the buttons.
    AddTestPopup(context.popups);
}

void FillDataPage(TestPage& page, const TestPageContext& context) {
    page.AddHeading("Remote configuration");
    context.panel.dropdownRemoteKey = Choice(page.Content(), "RemoteKey", page.NextRow());
    context.panel.btnLogRemote = page.AddButton("Log its default");
    AddRemoteLabel(page, "RemoteByKey", sdk::RemoteConfigKey::interstitial_time_gap);
    // The helper asks for an enum key in any case. This label then gets useString and a name as
    // text as well, so that the page has one label for each way of naming a value.
    auto& byName = AddRemoteLabel(page, "RemoteByName", sdk::RemoteConfigKey::difficulty);
    byName.useString = true;
    byName.stringKey = "tile_move_interval";

    page.AddHeading("Store");
    // The editor component sits on the page's content and is given the field and the button as
    // they are made, so both belong to the same editor.
    auto& editor = page.Content().Add<sdk::SetPlayerPref>();
    editor.input = TextField(page.Content(), "StoredText", "Id of an extra test device", page.NextRow());
    editor.button = page.AddButton("Save the id", Tone::Main);
    context.panel.btnDeleteAllPref = page.AddButton("Erase all saved data", Tone::Danger);
}

// The context is not needed here, but the parameter keeps the signature the same as that of the
// other pages.
void FillFramesPage(TestPage& page, const TestPageContext& /*context*/) {
    page.AddHeading("Frame rate");
    // The component is on this page's content, not on a shared object, which ties the readout to
    // the page as the help text says.
    auto& readout = page.Content().Add<sdk::FpsDebugController>();
    readout.changeFpsButton = page.AddButton("fps");
    readout.changeVSyncButton = page.AddButton("vsync");
    Paragraph(page.Content(), "Help",
              "The green line above shows the frame time while this page is open. With vsync above 0, the display sets "
              "the pace in place of the target rate.",
              36, page.NextRow(170))
        .style.horizontal = HorizontalAlign::Left;
}

}  // namespace scenes
