/*
 * Drives the shop through the running game: the fixture arrives at home, sets the purse and opens
 * the shop, then each journey taps widgets by path and checks labels, player data and the live
 * background. Purchases change the same purse that decides which buttons can be tapped, so the
 * coin amounts are chosen to make one purchase possible and the next impossible. The last tests
 * skip the shop and plant stored values before a level starts, to see how damaged theme data is
 * repaired on load.
 */
#include <iterator>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/progress/theme_manager.h"
#include "support/at_home.h"

namespace support {
namespace {

using game::EnumRewType;
using testing::ElementsAre;

class Shop : public AtHome {
protected:
    // The purse is set before the tap, so the shop opens on that balance. A failed ASSERT leaves
    // only this helper, and the calling test runs on.
    void OpenShop(int coins, int best = 20) {
        ArriveHome(best);
        Player().SetUserCoin(coins);
        ASSERT_TRUE(Tap("PanelMainMenu/Shop"));
    }

    /// Taps the theme that many places from the one in focus.
    void MoveAlongShelf(float places) {
        // The focus rectangle is read after a second's wait, and the tap lands that many focus
        // widths to the right of its centre. A negative number goes left, and 0 taps the theme
        // already in focus.
        Wait(1);
        const Rect focus = Find("ThemesPage/Focus")->WorldRect();
        TapScreen(focus.Center() + Vec2(places * focus.Size().x, 0));
    }

    static game::ThemeManager& Themes() { return *game::ThemeManager::Instance(); }
};

TEST_F(Shop, JourneyOfBuyingAndUsingThemes) {
    // The first purchase takes 500 and leaves 800, which is just what the second one costs, so the
    // label then reads 0.
    OpenShop(1300);
    EXPECT_TRUE(Find("ThemePreview/InUse"));
    MoveAlongShelf(1);
    EXPECT_EQ(TextOf("ThemePreview/Buy"), "500");
    ASSERT_TRUE(Tap("ThemePreview/Buy"));
    // Buying also puts the theme to use: nothing has tapped Use yet.
    EXPECT_EQ(Themes().bgImage->sprite.Name(), "Graphics/Themes/2");

    // A plain colour, for the very last coin.
    MoveAlongShelf(1);
    ASSERT_TRUE(Tap("ThemePreview/Buy"));
    EXPECT_EQ(TextOf("ShopPopup/Coins"), "0");
    EXPECT_FALSE(Themes().bgImage->sprite);
    EXPECT_TRUE(Themes().bgLight->IsActiveSelf());
    // One more step reaches theme 4, which an empty purse cannot pay for.
    MoveAlongShelf(1);
    EXPECT_FALSE(CanTap("ThemePreview/Buy"));

    // Two back from theme 4 is theme 2, already owned, so the preview offers Use in place of Buy.
    MoveAlongShelf(-2);
    ASSERT_TRUE(Tap("ThemePreview/Use") && Tap("ShopPopup/Back"));
    EXPECT_EQ(Mark(), PopupKind::None);

    // After a restart the owned list and the choice must come from storage. Colour and light are
    // checked too, because the plain theme worn in between had the light on and no sprite.
    Relaunch();
    Step();
    EXPECT_THAT(Player().ListOwnedThemes(), ElementsAre(1, 2, 3));
    EXPECT_EQ(Themes().bgImage->sprite.Name(), "Graphics/Themes/2");
    EXPECT_EQ(Themes().bgImage->color, kWhite);
    EXPECT_FALSE(Themes().bgLight->IsActiveSelf());

    // From the pause popup, it opens on the theme in use and leaves the level paused.
    ASSERT_TRUE(Tap("ButtonPause") && Tap("PausePopup/Themes"));
    Wait(1);
    EXPECT_EQ(Find("ThemePreview/Picture")->Get<Image>()->sprite.Name(), "Graphics/Themes/preview_2");
    ASSERT_TRUE(Tap("ShopPopup/Back"));
    // Closing the shop must uncover the pause popup it was opened from, with the game still
    // stopped until Continue.
    EXPECT_EQ(Mark(), PopupKind::Stop);
    EXPECT_FALSE(Game().IsGaming());
    EXPECT_TRUE(Tap("PausePopup/Continue"));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Shop, JourneyOfBuyingAndUsingEachBooster) {
    struct Booster {
        EnumRewType type;
        std::string row;
        int price;
        std::string button;
    };
    // The prices add up to 200 + 200 + 200 + 300 = 900, the whole purse that the test opens with.
    const std::vector<Booster> boosters{{EnumRewType::ChangeImg, "Repaint", 200, "ButtonChangeImages"},
                                        {EnumRewType::Magic, "Magic", 200, "ButtonMagic"},
                                        {EnumRewType::Shuffle, "Shuffle", 200, "ButtonShuffle"},
                                        {EnumRewType::Hint, "Hint", 300, "ButtonHint"}};
    // Level 28 has a bomb card for the magic to work on.
    OpenShop(900, 27);
    // Stocks start at zero so that one purchase shows as "1" and one use in the level brings the
    // amount back to 0.
    for (const Booster& booster : boosters) Player().SetAmount(booster.type, 0);
    ASSERT_TRUE(Tap("BoostersTab"));
    for (const Booster& booster : boosters) {
        const int coins = Player().UserCoin();
        ASSERT_TRUE(Tap("BoostersPage/" + booster.row + "/Buy")) << booster.row;
        EXPECT_EQ(Player().UserCoin(), coins - booster.price) << booster.row;
        EXPECT_EQ(TextOf("BoostersPage/" + booster.row + "/Count"), "1") << booster.row;
    }
    Wait(1);
    EXPECT_FALSE(Find("Bought"));
    // The last row bought was Hint at 300, so a preview that followed the list would show 300
    // here.
    EXPECT_EQ(TextOf("BoosterPreview/Buy"), "200") << "the list leaves the preview where it is";

    ASSERT_TRUE(Tap("ShopPopup/Back") && Tap("PanelMainMenu/Play"));
    for (const Booster& booster : boosters) {
        Wait(2);
        EXPECT_EQ(Player().Amount(booster.type), 1) << booster.row;
        ASSERT_TRUE(Tap(booster.button)) << booster.row;
        EXPECT_EQ(Player().Amount(booster.type), 0) << booster.row;
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Shop, EveryBuyButtonFollowsThePurseWhicheverTabSpendsIt) {
    // 950 - 500 for the theme - 200 for the previewed booster leaves 250: enough for Shuffle at
    // 200, too little for Hint at 300.
    OpenShop(950);
    MoveAlongShelf(1);
    ASSERT_TRUE(Tap("ThemePreview/Buy"));
    ASSERT_TRUE(Tap("BoostersTab") && Tap("BoosterPreview/Buy"));
    EXPECT_EQ(Player().UserChangeImgCount(), 4);
    EXPECT_TRUE(CanTap("BoostersPage/Shuffle/Buy"));
    EXPECT_FALSE(CanTap("BoostersPage/Hint/Buy"));

    // The next theme costs 800. With 850 it can be bought, but after Shuffle only 650 remain, so
    // its button must go dead although the money was spent on the other tab.
    Player().SetUserCoin(850);
    ASSERT_TRUE(Tap("ThemesTab"));
    MoveAlongShelf(1);
    EXPECT_TRUE(CanTap("ThemePreview/Buy"));
    ASSERT_TRUE(Tap("BoostersTab") && Tap("BoostersPage/Shuffle/Buy") && Tap("ThemesTab"));
    EXPECT_FALSE(CanTap("ThemePreview/Buy"));

    // Now the other way round: the theme leaves 850 - 800 = 50, which pays for no booster at 200.
    Player().SetUserCoin(850);
    MoveAlongShelf(0);
    ASSERT_TRUE(Tap("ThemePreview/Buy") && Tap("BoostersTab"));
    EXPECT_FALSE(CanTap("BoostersPage/Shuffle/Buy"));
    EXPECT_FALSE(CanTap("BoosterPreview/Buy"));
}

TEST_F(Shop, AStoredThemeThatDoesNotExistFallsBackToTheFirst) {
    // The hook is set before StartLevel, so the bad values are already stored when the game reads
    // them.
    beforeScene = [] {
        Prefs::SetInt("prefKeyActiveThemes", 99);
        Prefs::SetString("prefKeyListOwnedThemes", "4,");
    };
    StartLevel(20);
    EXPECT_EQ(CountLogged("stored theme 99"), 1);
    EXPECT_EQ(Player().ActiveTheme(), 1);
    // The fallback theme joins the owned list behind what was there, since a theme in use has to
    // be owned.
    EXPECT_THAT(Player().ListOwnedThemes(), ElementsAre(4, 1));
    EXPECT_EQ(Themes().bgImage->sprite.Name(), "Graphics/Themes/1");
}

TEST_F(Shop, AStoredThemeThatDoesNotExistIsNotKeptAsOwnedWhenItWasTheOnlyOneOwned) {
    beforeScene = [] {
        Prefs::SetInt("prefKeyActiveThemes", 99);
        Prefs::SetString("prefKeyListOwnedThemes", "99,");
    };
    StartLevel(20);
    EXPECT_EQ(Player().ActiveTheme(), 1);
    EXPECT_THAT(Player().ListOwnedThemes(), ElementsAre(1));
    // The repaired list is also written back, so the unknown id does not return at the next start.
    EXPECT_EQ(Prefs::GetString("prefKeyListOwnedThemes"), "1,");
}

TEST_F(Shop, AStoredListOfOwnedThemesKeepsEachThemeOfTheTableOnceHoweverLongItIs) {
    // As long as anyone may make it: a hundred thousand ids, most of them repeated or of no theme, and some not ids.
    std::string owned = "4,x,";
    // Odd numbers give 50,000 copies of theme 7, and even ones give 50,000 different ids from 100
    // to 100,098 that no theme has.
    for (int id = 0; id < 100'000; ++id) fmt::format_to(std::back_inserter(owned), "{},", id % 2 ? 7 : 100 + id);
    owned += "2,y,4,";
    beforeScene = [owned] { Prefs::SetString("prefKeyListOwnedThemes", owned); };
    StartLevel(20);
    // Order of first appearance is kept: 4 from the front, 7 from the loop, 2 from the tail. The
    // second 4 is dropped as a repeat.
    EXPECT_THAT(Player().ListOwnedThemes(), ElementsAre(4, 7, 2));
    EXPECT_EQ(Prefs::GetString("prefKeyListOwnedThemes"), "4,7,2,");
    // Bad pieces are summed up in a single line that quotes the first, "x", and counts "y" as the
    // one more. The unknown ids likewise share one line.
    EXPECT_EQ(CountLogged("holds \"x\", which is not a theme id, and 1 more pieces that are none"), 1);
    EXPECT_EQ(CountLogged("holds 50000 ids that no theme has; they are dropped"), 1);
    EXPECT_TRUE(Themes().IsThemeOwned(7));
    EXPECT_FALSE(Themes().IsThemeOwned(100));
}

}  // namespace
}  // namespace support
