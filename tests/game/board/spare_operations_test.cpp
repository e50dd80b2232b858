/// The operations that no screen leads to, but that scenes and tools may call.

#include <filesystem>

#include "drawn_board.h"
#include "engine/storage/resources.h"
#include "engine/ui/widgets.h"
#include "game/data/operation_level_data.h"
#include "game/flow/inert_components.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using SpareOperations = DrawnBoard;

TEST_F(SpareOperations, GravitySlidesTheTilesUpToTheEdgeOrABrickAndLeavesTheirCells) {
    // Letters are pictures, dots are empty cells and # is a brick. Cells are given as column, then
    // row.
    Deal({"...A", "#..A"});
    Board().Gravity(ControllerLevel::ArcadeGravityDirection::Left);
    Wait(0.6);
    // The tile is still found under its old cell {3, 0} although it is drawn at {0, 0}: only the
    // drawing has moved. In the second row the brick stops it at column 1.
    EXPECT_EQ(Board().ItemAt({3, 0})->ThisT().Position(), Board().CentreOf({0, 0}));
    EXPECT_LT(Distance(Board().ItemAt({3, 1})->ThisT().Position(), Board().CentreOf({1, 1})), 0.001f);
}

TEST_F(SpareOperations, TheDefuseKitResumesAnExplodedLevelWithoutCards) {
    // With 0.999 left, the bomb goes off soon after the first pick, and the level counts as
    // finished.
    Deal({"AABB"}, {.boom = 3}, {.bombR = 0, .bombC = 0, .bombTime = 0.999f});
    bot.Tap(rules::Cell{2, 0});
    ASSERT_TRUE(WaitUntil([] { return Game().IsFinishGame(); }));
    Game().RemoveBombCard();
    EXPECT_TRUE(Game().IsInPlay());

    Board().ItemAt({2, 0})->Pick();
    Match({0, 0}, {1, 0});
    EXPECT_EQ(TileCount(), 2);
    EXPECT_EQ(Board().ActivatedBombCardItem(), nullptr);
    EXPECT_FALSE(Bar().ButtonMagic->IsInteractable());
}

TEST_F(SpareOperations, TheBundleAddsBoostersAndSetsTheDailyUses) {
    StartLevel(kPlainLevel);
    Game().RecieveReward();
    Game().RecieveReward();
    // A new player has 15 hints, and two bundles of 20 make 55. The daily uses are set instead of
    // added, so they stay at 20 after the second bundle.
    EXPECT_EQ(Bar().TextHint->text, "55");
    EXPECT_EQ(Bar().TextShuffle->text, "43");
    EXPECT_EQ(Player().DailyDefuseKitCount(), 20);
}

TEST_F(SpareOperations, HomeOpenedAsAPauseStopsPlayAndHasNoPlayButton) {
    StartLevel(kPlainLevel);
    Game().OpenMainMenu(true);
    EXPECT_FALSE(Game().IsGaming());
    EXPECT_FALSE(Find("PanelMainMenu/Play"));
    Game().OpenMainMenu(false);
    EXPECT_TRUE(Find("PanelMainMenu/Play"));
}

TEST_F(SpareOperations, TheWinMusicStepsUpAndDown) {
    StartLevel(kPlainLevel);
    SoundManager& sounds = *SoundManager::Instance();
    const AudioSource& music = *sounds.SourceOf(TypeAudio::BG_Win);
    // The volume changes inside a routine that runs on over the frames, so it is started here and
    // then given time.
    Routines::Start(sounds, sounds.PlayBGWin());
    Wait(1.1);
    EXPECT_NEAR(music.volume, 0.5f, 0.001f);
    Routines::Start(sounds, sounds.StopBGWin());
    Wait(5.5);
    EXPECT_EQ(music.volume, 0);
    // Fading to nothing is not enough; the source must have stopped as well.
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SpareOperations, TheOlderFilesAreReadFromTheAssetsAndNeverFromThePlayersData) {
    // Links to the real assets, beside which the older files are put.
    const fs::path assets = fs::path(dataFolder) / "assets";
    fs::create_directory(assets);
    for (const auto& entry : fs::directory_iterator(assetFolder)) {
        fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    // Set before the level starts, because the launch reads the folder.
    assetFolder = assets.string();
    StartLevel(kPlainLevel);
    auto& localization = SceneObject::Create("Localization").Add<ControllerLocalization>();
    // The level's label stands in for the game over text, so that what was read can be seen
    // through LevelLabel().
    localization.GameOverTime1 = Bar().TextLevel2;
    const std::string levels = R"({"LevelDataList":[{"Id":4,"Movement":5}]})";
    // The text opens with the UTF-8 byte order mark, which the reader has to skip before it
    // parses.
    const std::string texts =
        "\xEF\xBB\xBF"
        R"({"goftime1":"Zeit","goftime21":"Weiter"})";

    // The files first lie in the player's data only, one folder above the assets, which is just
    // where "../texts.json" leads. All three reads have to fail and be logged.
    WriteFile(dataFolder + "/LevelData_Old.json", levels);
    WriteFile(dataFolder + "/texts.json", texts);
    EXPECT_TRUE(OperationLevelData::Load(1).LevelDataList.empty());
    localization.ReadFromFile("texts.json");
    localization.ReadFromFile("../texts.json");
    EXPECT_EQ(CountLogged("Can't read"), 3) << "not even a name that leaves the assets reaches the player's data";
    EXPECT_NE(LevelLabel(), "Zeit");

    WriteFile((assets / "LevelData_Old.json").string(), levels);
    WriteFile((assets / "texts.json").string(), texts);
    // The 5 in the file comes out as CCW, so the older numbers still map to the right movements.
    EXPECT_THAT(OperationLevelData::Load(1).LevelDataList,
                ElementsAre(testing::Field(&LevelData::Movement, EnumMovement::CCW)));
    localization.ReadFromFile("texts.json");
    EXPECT_EQ(LevelLabel(), "Zeit");
    EXPECT_EQ(*ControllerLocalization::gofTime21, "Weiter");
}

}  // namespace
}  // namespace game
