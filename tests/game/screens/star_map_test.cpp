/*
 * Exercises the star map and the level list that opens from it, on a game brought home with a
 * chosen best level. Tests reach lands through the map manager's views for fades and activity, and
 * through widget paths for labels and taps. Both the map and the list keep only what is in view,
 * so what can be found depends on the scroll position. Progress set through the player is checked
 * after the map is opened again.
 */
#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/ui/widgets.h"
#include "game/screens/map_manager.h"
#include "game/screens/ui_land_view.h"
#include "support/at_home.h"

namespace support {
namespace {

using testing::ElementsAre;

class StarMap : public AtHome {
protected:
    // The argument is the last level finished, so the player stands on the one after it: 0 means
    // level 1.
    void OpenMap(int best) {
        ArriveHome(best);
        ASSERT_TRUE(Tap("PanelMainMenu/Map"));
    }

    // Land ids count from 1 while the views are indexed from 0; at() throws on an id outside the
    // map.
    static game::UILandView& Land(int id) { return *game::MapManager::Instance()->uILandViews.at(id - 1); }

    static std::vector<int> ActiveLands() {
        std::vector<int> ids;
        for (int id = 1; id <= std::ssize(game::MapManager::Instance()->uILandViews); ++id) {
            if (Land(id).Object().IsActiveInHierarchy()) ids.push_back(id);
        }
        return ids;
    }

    // Stars are named Star1, Star2 and so on, and counting stops at the first name not found. An
    // item that is missing altogether therefore also gives 0.
    static int StarsOn(const std::string& item) {
        int stars = 0;
        while (Find(item + "/Star" + std::to_string(stars + 1))) ++stars;
        return stars;
    }
};

TEST_F(StarMap, OpensOnThePlayersLandWithTheNextOneUnlockedOnceReached) {
    // With level 49 finished the next is 50, the last of land 4. That land holds levels 36 to 50,
    // so 15 levels give 45 stars, of which 3 + 1 are earned below.
    ArriveHome(49);
    Player().UpdateUserStar(36, 3);
    Player().UpdateUserStar(49, 1);
    ASSERT_TRUE(Tap("PanelMainMenu/Map"));
    EXPECT_NEAR(ScreenPointOf(Land(4).Object()).y, ScreenPointOf(*Find("Lands")).y, 1);
    EXPECT_EQ(TextOf("HighestLevel"), "50");
    EXPECT_EQ(TextOf("Land4/Levels"), "Lv.36~50");
    EXPECT_EQ(TextOf("Land4/Stars"), "4/45");
    EXPECT_FALSE(CanTap("Land5"));
    EXPECT_FALSE(Land(5).pathObj->IsActiveSelf());

    ASSERT_TRUE(Tap("PanelMap/Back"));
    // Finishing level 50 makes 51 the next level, which lies in land 5. The map is left and opened
    // again so that it shows the new progress.
    Player().SetBestLevelFinishID(50);
    ASSERT_TRUE(Tap("PanelMainMenu/Map"));
    EXPECT_TRUE(CanTap("Land5"));
    EXPECT_TRUE(Land(5).pathObj->IsActiveSelf());
    EXPECT_EQ(Land(5).landImg->sprite.Name(), "Graphics/Map/5_2");
}

TEST_F(StarMap, LockedLandsFadeInOneAfterAnotherAtEachVisit) {
    OpenMap(20);
    // Level 21 is next, so land 3 is open and opaque at once, while the locked lands above it
    // start one by one. The second round shows that the fade starts over when the map is reopened.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(Land(3).canvasGroup->Alpha(), 1);
        Wait(0.2);
        EXPECT_GT(Land(4).canvasGroup->Alpha(), Land(5).canvasGroup->Alpha());
        EXPECT_GT(Land(5).canvasGroup->Alpha(), 0);
        EXPECT_EQ(Land(8).canvasGroup->Alpha(), 0);
        Wait(0.5);
        ASSERT_TRUE(Tap("PanelMap/Back") && Tap("PanelMainMenu/Map"));
    }
    Wait(10);
    EXPECT_EQ(Land(100).canvasGroup->Alpha(), 1);
}

TEST_F(StarMap, ScrollsByDragAndWheelAndKeepsOnlyTheLandsInView) {
    OpenMap(0);
    EXPECT_THAT(ActiveLands(), ElementsAre(1, 2, 3));

    // A drag that starts on a land is not a tap on it.
    const Vec2 land = ScreenPointOf(Land(1).Object());
    Drag(land, land - Vec2(0, 200));
    Wait(3);
    EXPECT_FALSE(IsOpen(PopupKind::SelectLevel));
    EXPECT_GT(ActiveLands().back(), 3);

    // A turn this large runs to the far end of the map, where the last three lands are the active
    // ones.
    Wheel(Screen::Size() / 2.f, 500);
    Wait(3);
    EXPECT_THAT(ActiveLands(), ElementsAre(98, 99, 100));
}

TEST_F(StarMap, TheLevelListHoldsExactlyTheLandsLevels) {
    // Level 3860 is next and stands third, so land 100 starts at 3858. Its 150 stars mean 50
    // levels, in ten rows of five that end with 3907.
    OpenMap(3859);
    ASSERT_TRUE(Tap("Land100"));
    Wait(1);
    EXPECT_EQ(TextOf("StarCount"), "0/150");
    EXPECT_EQ(TextOf("LevelItem_0 to 4/Item3"), "3860");
    EXPECT_TRUE(Find("LevelItem_0 to 4/Item4/Lock"));
    EXPECT_FALSE(CanTap("LevelItem_0 to 4/Item4"));
    // The last row exists only once it is scrolled into view, and by then the first row is gone.
    EXPECT_FALSE(Find("LevelItem_45 to 49"));
    Wheel(ScreenPointOf(*Find("SelectLevelPopup/Levels")), -20);
    Wait(2);
    EXPECT_TRUE(Find("LevelItem_45 to 49/Item5"));
    EXPECT_FALSE(Find("LevelItem_0 to 4"));

    ASSERT_TRUE(Tap("SelectLevelPopup/Close") && Reaches(GameState::Map));
    EXPECT_EQ(Mark(), PopupKind::None);
}

TEST_F(StarMap, ALevelButtonActsOnce) {
    OpenMap(25);
    ASSERT_TRUE(Tap("Land3") && Tap("LevelItem_0 to 4/Item2"));
    // Counted after the first tap, so the one further start belongs to the level being entered.
    // The next two taps come while it is on its way and must neither start it again nor switch to
    // level 23; their results are deliberately not asserted.
    const int musicStarts = CountPlayed("BG_Music");
    Tap(*Find("LevelItem_0 to 4/Item2"));
    Tap(*Find("LevelItem_0 to 4/Item3"));
    Wait(3);
    EXPECT_EQ(LevelLabel(), "LEVEL 22");
    EXPECT_EQ(CountPlayed("BG_Music"), musicStarts + 1);
}

TEST_F(StarMap, JourneyOfReplayingALevel) {
    OpenMap(25);
    ASSERT_TRUE(Tap("Land2"));
    Step();
    // Land 2 starts at level 11, so the third item of the second row is 11 + 5 + 2 = 18.
    EXPECT_EQ(StarsOn("LevelItem_5 to 9/Item3"), 0);
    ASSERT_TRUE(Tap("LevelItem_5 to 9/Item3") && Reaches(GameState::InGame));
    EXPECT_EQ(LevelLabel(), "LEVEL 18");
    WinAndLeave(WinExit::Home);
    // Replaying level 18 does not move progress: the next level is still the one after 25.
    EXPECT_EQ(TextOf("PanelMainMenu/Play"), "Level 26");

    const int stars = Player().GetLevelStar(18)->star;
    EXPECT_GT(stars, 0);
    ASSERT_TRUE(Tap("PanelMainMenu/Map") && Tap("Land2"));
    Step();
    // No other level of the land has stars, so the land's total equals those of level 18, out of
    // 10 levels times 3.
    EXPECT_EQ(TextOf("Land2/Stars"), std::to_string(stars) + "/30");
    EXPECT_EQ(StarsOn("LevelItem_5 to 9/Item3"), stars);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace support
