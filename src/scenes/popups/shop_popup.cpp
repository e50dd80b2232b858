/// The coin shop: a shelf of themes on one tab, and a list of boosters on the other.

#include "engine/ui/scroll_view.h"
#include "game/effects/idle_loops.h"
#include "game/popups/ui_popup_shop.h"
#include "game/screens/shop_manager.h"
#include "scenes/kit/boosters.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"
#include "scenes/screens/menu_kit.h"

namespace scenes {
namespace {

using namespace kit;
using Shop = game::UIPopupShop;

/// Left free at the bottom, where a banner may stand.
constexpr float kBannerRoom = 180;
constexpr float kPageHeight = 1350;
constexpr float kTabsHeight = 190;
// The width of a theme's panel as well as the distance between panels, since PanelPlace sets them
// edge to edge.
constexpr float kThemePitch = 230;
constexpr float kBoosterPitch = 290;

Sprite Coin() {
    return Sprite::Load("Graphics/UI/coin");
}

/// Its text is the price.
Button& AddBuyButton(SceneObject& parent, const Place& place) {
    return IconTextButton(parent, "Buy", Coin(), "", Tone::Main, place);
}

/// A row of panels that rests with one in the middle, across the whole screen.
SnapScrollView& AddCarousel(SceneObject& parent, std::string name, float y, float height) {
    // Anchored from the left edge to the right with no extra width, so it is as wide as its
    // parent. Only the height is fixed.
    auto& view = Group(parent, std::move(name), {{0, y}, {0, height}, kLeft, kRight}).Add<SnapScrollView>();
    view.horizontal = true;
    // The content is not held back at its ends, so the first and the last panel can reach the
    // middle too.
    view.movement = ScrollView::Movement::Unrestricted;
    PrepareScrolling(view, 0);
    return view;
}

/// The blue shelf on which the wares lie, from `top` down past the bottom of any screen.
void AddShelf(SceneObject& tab, float top) {
    constexpr float kDepth = 1500;
    // The centre lies half the depth below `top`, so a top of 116 gives a shelf from 116 down to
    // -1384. The scale of -1 turns the bar upside down, which brings its bottom edge to the top.
    Picture(tab, "Shelf", Bar(Tone::Second), {{0, top - kDepth / 2}, {0, kDepth}, kLeft, kRight})
        .Object()
        .SetScale({1, -1});
}

// Panels follow one another without gaps: index 2 at a width of 230 gets x 460, measured from the
// content's left edge.
Place PanelPlace(int index, Vec2 size) {
    return At({size.x * static_cast<float>(index), 0}, size, kLeft);
}

void BuildThemeItem(SceneObject& root) {
    // The item finds its place from its index among its siblings. It must therefore already be
    // under its parent when the builder runs, and anything else placed before it in the container
    // would shift it.
    Put(root, PanelPlace(root.SiblingIndex(), {kThemePitch, 380}));
    auto& item = root.Add<game::UIShopThemeItem>();
    item.themePreview = Picture(root, "Preview", Sprite::Load("Graphics/Themes/preview_1"), At({0, 22}, {190, 296}));

    // The three marks share one place, so they are meant to show one at a time.
    const Place mark = At({0, -136}, {170, 58});
    item.themePrice = Counter(root, "Price", Coin(), mark);
    item.themePrice->Object().Parent()->Get<Image>()->color = kWell;
    // Counter and Badge hand back the text, so the parent is taken to get the mark together with
    // its plate. The order is in use, owned, for sale, and AddThemePreview lists its own three
    // states in the same order.
    item.status = {Badge(root, "InUse", "In use", Tone::Main, mark).Object().Parent(),
                   Badge(root, "Owned", "Owned", Tone::Crazy, mark).Object().Parent(),
                   item.themePrice->Object().Parent()};
}

void AddThemePreview(SceneObject& tab, Shop& shop) {
    SceneObject& preview = Group(tab, "ThemePreview", At({0, 200}));
    Picture(preview, "Glow", "Graphics/UI/glow", At({0, 70}, {900, 900})).color.a = 0.8f;
    shop.bigPreviewImg = Picture(preview, "Picture", "Graphics/Themes/preview_1", At({0, 80}, {380, 590}));

    AddRig(preview, "Cat", "cat", {-330, -70}, 0.62f).Play("Idle", Playback::Loop);
    Picture(preview, "Till", "Graphics/UI/coins", At({330, -140}, {200, 200}));

    // Use, Buy and the in-use sign are stacked on the same spot and told apart through
    // bigPreviewStatus, so their order in that list matters.
    const Place action = At({0, -316}, {400, 136});
    Button& use = TextButton(preview, "Use", "Use", Tone::Second, action);
    use.onClick.Wire(shop, &Shop::OnPreviewUseClick);
    Button& buy = AddBuyButton(preview, action);
    buy.onClick.Wire(shop, &Shop::OnPreviewBuyClick);
    // The button was made with an empty text. The popup keeps hold of it here to write the price.
    shop.bigPreviewPrice = buy.Object().GetInChildren<Text>();

    SceneObject& inUse = Picture(preview, "InUse", Rounded(48), At(action.position, {340, 96})).Object();
    const Color green = ShadesOf(Tone::Main).bottom;
    Picture(inUse, "Tick", Symbol(Glyph::Check), At({66, 0}, {56, 56}, kLeft), green);
    InkLabel(inUse, "Label", "In use", 52, Filling(96, 0, 30, 0)).color = ShadesOf(Tone::Main).lip;
    shop.bigPreviewStatus = {inUse, use.Object(), buy.Object()};
}

void AddThemesTab(SceneObject& tab, Shop& shop) {
    constexpr float kShelfY = -408;
    AddThemePreview(tab, shop);
    // The shelf's edge comes to y -194, which is 24 above the top of the carousel at -218.
    AddShelf(tab, kShelfY + 214);
    // Added before the carousel, so the themes glide over it while it stays put and marks the
    // middle. It is 4 narrower than a panel.
    Picture(tab, "Focus", Plate(Tone::Accent, 34), At({0, kShelfY}, {kThemePitch - 4, 372}));
    shop.scrollSnap = AddCarousel(tab, "Themes", kShelfY, 380);
    shop.scrollSnap->onPanelSelected.Wire(shop, &Shop::OnScrollSnapSelected);
    // Theme items are not created here. The popup gets the container and a template, and
    // BuildThemeItem sets each one up.
    shop.themesContainer = shop.scrollSnap->content;
    shop.themeItemTemplate = Template("Theme", BuildThemeItem);
}

// `id` is an index into Shop::kItems and into the shop's parallel lists of sprites, counts,
// buttons and prices. itemSprs[id] must be filled before the call, as the row draws it.
void AddBoosterRow(SceneObject& tab, Shop& shop, int id) {
    const BoosterLook& look = LookOf(Shop::kItems[id]);
    // Rows are 160 high and 168 apart, which leaves 8 between them. Row 0 is centred at -2, row 2
    // at -338.
    const Place place = At({0, -2 - 168 * static_cast<float>(id)}, {900, 160});
    SceneObject& row = Picture(tab, std::string(look.name), Slab(Tone::Card), place).Object();
    Picture(row, "Icon", shop.itemSprs[id], At({90, 8}, {104, 104}, kLeft));
    shop.remainingCountTexts[id] = Badge(row, "Count", "", Tone::Danger, At({146, -30}, {76, 48}, kLeft));
    InkLabel(row, "Name", std::string(look.name), 50, At({405, 34}, {400, 64}, kLeft)).style.horizontal =
        HorizontalAlign::Left;
    Paragraph(row, "Effect", std::string(look.effect), 34, At({405, -20}, {400, 48}, kLeft)).style.horizontal =
        HorizontalAlign::Left;

    Button& buy = AddBuyButton(row, At({-150, 6}, {260, 116}, kRight));
    // The id is bound to the click, so one handler serves the buttons of the different rows.
    buy.onClick.Wire(shop, &Shop::OnBuyItemClick, id);
    shop.shopItemButtons[id] = buy;
    shop.shopItemprices[id] = buy.Object().GetInChildren<Text>();
}

void AddBoostersTab(SceneObject& tab, Shop& shop) {
    constexpr float kCarouselY = 435;
    AddShelf(tab, 116);
    shop.scrollSnapItem = AddCarousel(tab, "Boosters", kCarouselY, 300);
    shop.scrollSnapItem->onPanelSelected.Wire(shop, &Shop::OnScrollSnapItemSelected);
    // The sprite is stored first because the panel, the row and, after the loop, the preview read
    // it from itemSprs.
    for (int id = 0; id < std::ssize(Shop::kItems); ++id) {
        shop.itemSprs[id] = BoosterIcon(Shop::kItems[id]);
        SceneObject& panel = Group(*shop.scrollSnapItem->content, "Panel", PanelPlace(id, {kBoosterPitch, 300}));
        Picture(panel, "Tile", TileFace(Tone::Card), At({}, {170, 170}), kWhite.WithAlpha(0.7f));
        Picture(panel, "Icon", shop.itemSprs[id], At({0, 6}, {108, 108}));
        AddBoosterRow(tab, shop, id);
    }

    // The preview lies over the panel in the middle and lets the pointer through to the carousel.
    SceneObject& preview = Group(tab, "BoosterPreview", At({0, kCarouselY}));
    Picture(preview, "Tile", TileFace(Tone::Accent), At({}, {270, 270}));
    // Shows the first booster to begin with, so kItems must not be empty.
    shop.previewImg = Picture(preview, "Picture", shop.itemSprs[0], At({0, 10}, {170, 170}));
    // The button spans 148 to 278 in the tab. That keeps it between the shelf's edge at 116 and
    // the carousel's lower end at 285, where it does not get in the way of dragging.
    shop.previewBuyBtn = AddBuyButton(preview, At({0, -222}, {330, 130}));
    shop.previewBuyBtn->onClick.Wire(shop, &Shop::OnPreviewBuyButtonClick);
    shop.previewPrice = shop.previewBuyBtn->Object().GetInChildren<Text>();
    // Held as a template, so no "Bought!" shows until one is made from it.
    shop.previewText = Template("Bought", [](SceneObject& root) {
        Put(root, At({330, 180}, {300, 100}));
        Label(root, "Label", "Bought!", 64, Filling());
    });
}

void AddTabButtons(SceneObject& page, Shop& shop) {
    // `name` serves both as the label and, with "Tab" added, as the object's name. The side of -1
    // or 1 puts the buttons at -448 to -8 and 8 to 448, a gap of 16.
    const auto tabButton = [&page](const std::string& name, std::string_view icon, float side) -> Button& {
        const Place place = At({side * 228, -104}, {440, 124}, kTop);
        return IconTextButton(page, name + "Tab", Sprite::Load(icon), name, Tone::Second, place);
    };
    shop.themesBtn = tabButton("Themes", "🏞", -1);
    shop.themesBtn->onClick.Wire(shop, &Shop::TabThemesClick, true);
    shop.shopBtn = tabButton("Boosters", "🚀", 1);
    shop.shopBtn->onClick.Wire(shop, &Shop::TabShopClick, true);
    // Both tabs get the same pair, the Accent slab first and the Second slab next. The buttons
    // themselves start out with the Second one.
    shop.tabThemeSprs = shop.tabShopSprs = {Slab(Tone::Accent), Slab(Tone::Second)};
}

}  // namespace

void BuildShopPopup(game::UIPopupController& popups) {
    // The manager sits on the controller's object rather than on the popup's, so it does not hang
    // on the shop's own object.
    popups.Object().Add<game::ShopManager>();
    auto& shop = AddPopup<Shop>(popups, game::PopupKind::Shop, "ShopPopup");
    SceneObject& root = shop.Object();
    AddSky(root);
    SceneObject& wire = Group(root, "Wire", At({0, -kPageBarHeight - 30}, {}, kTop));
    // The strings to the left and right carry the lights on in a window wider than 1080.
    for (const float x : {-1080.f, 0.f, 1080.f}) {
        Skeleton& lights = AddRig(wire, "Lights", "light_string", {x, 0});
        lights.Object().Add<game::ChristmasLightControl>().lightObj = lights;
    }

    // The middle of the room between the page bar and the banner's space. It is half the
    // difference of the two, so a bar taller than 180 moves the page down.
    const float middle = (kBannerRoom - kPageBarHeight) / 2;
    SceneObject& page = Group(root, "Page", {{0, middle}, {0, kPageHeight}, kLeft, kRight});
    // Both pages fill the same area below the tab buttons, 1350 - 190 = 1160 high. The positions
    // inside the tabs are measured from the middle of that area.
    shop.tabThemes = Group(page, "ThemesPage", Filling(0, kTabsHeight, 0, 0));
    shop.tabShop = Group(page, "BoostersPage", Filling(0, kTabsHeight, 0, 0));
    AddThemesTab(*shop.tabThemes, shop);
    AddBoostersTab(*shop.tabShop, shop);
    AddTabButtons(page, shop);

    // Added after the page and the lights, so the bar lies over them.
    SceneObject& bar = AddPageBar(root, Tone::Second);
    AddBackButton(bar).onClick.Wire(shop, &Shop::CloseShopBtnClick);
    Label(bar, "Title", "Shop", 76, At({0, 8}, {300, 120}));
    shop.coinText = AddCoinCounter(bar, {-160, 6}, kRight);
}

}  // namespace scenes
