/*
 * Plays the boards whose rules differ from a plain level's, and those that changed or faulty
 * tables produce. The tests start a level through the fixture, let `bot` make the matches, and
 * read the outcome from the texts on the screen, the log and the game's own objects. Tables are
 * read at launch, so a test that replaces some does it before it starts its first level.
 */
#include <filesystem>

#include "drawn_board.h"
#include "engine/storage/resources.h"

namespace game {
namespace {

using Mode = Manager::GameMode;

class Modes : public DrawnBoard {
protected:
    /// Has the next launch read `json` for a table.
    void ReplaceTable(const std::string& name, std::string_view json) {
        namespace fs = std::filesystem;
        const std::string own = dataFolder + "/assets";
        // True only when the folder was made just now, so the assets are set up at the first call
        // and a later one in the same test just writes its table beside the earlier ones.
        if (fs::create_directory(own)) {
            for (const auto& entry : fs::directory_iterator(assetFolder)) {
                const fs::path target = own / entry.path().filename();
                // The folder that is written to has to be a real copy: through a link, the write
                // below would change the shared assets.
                if (target.filename() == "Levels") {
                    fs::copy(entry, target);
                } else {
                    fs::create_symlink(entry, target);
                }
            }
            assetFolder = own;
        }
        ASSERT_TRUE(WriteFile(own + "/Levels/" + name + ".json", json));
    }
};

TEST_F(Modes, WavesBringTwoPairsAfterEveryFourUntilTheyRunOut) {
    StartChallengeLevel(1);
    const int tiles = TileCount();
    EXPECT_EQ(TextOf("ChallengeTarget"), "2");
    // Four pairs take eight tiles and the wave brings back four, hence four fewer in all.
    for (int pair = 0; pair < 4; ++pair) bot.MatchPair();
    EXPECT_EQ(TileCount(), tiles - 4);
    EXPECT_EQ(TextOf("ChallengeTarget"), "1");
    ExpectTilesOnTheirCells();
    EXPECT_TRUE(bot.ClearBoard());
    EXPECT_EQ(TextOf("ChallengeTarget"), "0");
}

TEST_F(Modes, EachPairRestoresTheTimeForAMove) {
    StartChallengeLevel(2);
    EXPECT_EQ(TextOf("ChallengeTarget"), "18S");
    // Three moves of 15 come to 45, far above the 18 of one move, so they succeed only if the
    // pairs refill the clock. One move of 19 overruns it.
    bot.pace = 15;
    for (int pair = 0; pair < 3; ++pair) ASSERT_TRUE(bot.MatchPair());
    bot.pace = 19;
    EXPECT_FALSE(bot.MatchPair());
    Game().Continue();
    EXPECT_EQ(TextOf("TimeUI2"), "0:18");
}

TEST_F(Modes, TheSecondLayerKeepsTheScoreAndTheClockAndItsEndIsRecorded) {
    StartLevel(20);
    Player().SetupNewChallenge({.id = 1}, false);
    StartChallengeLevel(3);
    EXPECT_EQ(LevelLabel(), "LEVEL 3");
    EXPECT_EQ(TextOf("ChallengeTarget"), "1/2");
    while (Game().MultilayerLevel()) ASSERT_TRUE(bot.MatchPair());
    Wait(2);
    EXPECT_EQ(TextOf("ChallengeTarget"), "2/2");
    EXPECT_GT(Board().Score(), 0);
    EXPECT_EQ(Board().Score(), Board().DataScore());
    EXPECT_LT(Countdown().TimeCounter(), Game().GetMaxTime());
    // The end of the first layer is not yet a win; the record appears only once the second is
    // cleared.
    EXPECT_FALSE(Player().GetLevelChallenge(3));

    ASSERT_TRUE(bot.ClearBoard());
    EXPECT_TRUE(WaitUntil([] { return Player().GetLevelChallenge(3) != nullptr; }));
    // Starting level 20 left 19 as the best finished level, and winning a challenge must not move
    // it.
    EXPECT_EQ(Player().BestLevelFinishID(), 19);
}

TEST_F(Modes, ABoardOfOnePictureGetsWavesOfItButNoneAfterTheWin) {
    ReplaceTable("cfgAtlas", R"({"AtlasDataList":[{"packid":[1],"count":[1]}]})");
    ReplaceTable("cfgLevels", R"({"LevelDataList":[{"shapeid":3,"time":60},{"shapeid":3,"time":60}]})");
    ReplaceTable("cfgChallengeLevels", R"({"LevelDataList":[{"id":1,"shapeid":3,"time":99,"recover":[0,50]}]})");
    StartLevel(2);
    StartChallengeLevel(1);
    ASSERT_EQ(TileCount(), 16);
    Tap("ButtonChangeImages");
    EXPECT_EQ(Player().UserChangeImgCount(), 3) << "there is no other atlas";

    // Each wave gives back two pairs of four, so the twelfth pair is both the last and due a wave.
    EXPECT_TRUE(bot.ClearBoard());
    Wait(0.5);
    EXPECT_EQ(TileCount(), 0);
    // The 16 tiles and two waves of four make 24, or twelve pairs. The waves follow the fourth and
    // the eighth pair, and 50 less 2 leaves 48.
    EXPECT_EQ(Game().RecoverCount(), 48);
}

TEST_F(Modes, BadRecordsAreLoggedByNameAndNeverCrash) {
    ReplaceTable("cfgChallengeLevels", R"({"LevelDataList":[
        {"id":1,"shapeid":3,"time":99,"boom":1,"difficulty":0},
        {"id":2,"shapeid":3,"time":99,"multilayer":[77],"recover":[1],"props":[1]},
        {"id":3,"shapeid":3,"time":99,"atlasid":-5},
        {"id":4,"shapeid":99999,"time":99}]})");
    StartChallengeLevel(1);
    EXPECT_EQ(CountLogged("Challenge level 1 fits no mode"), 1);
    EXPECT_EQ(Game().GMode(), Mode::ChallengeMode_3);
    // The pick sets the clock going; without it the wait below would show nothing.
    bot.Tap(Board().ItemList()[0]->Cell());
    Wait(89);
    EXPECT_FALSE(Game().IsFinishGame()) << "a difficulty below 8 counts as 8";

    StartChallengeLevel(2);
    EXPECT_EQ(CountLogged("Challenge level 2 has no second layer"), 1);
    EXPECT_GT(TileCount(), 0);
    // Only the first element spells out its type; the braces after it are converted to the same
    // pair.
    for (const auto& [record, message] :
         {std::pair{3, "Level record 3"}, {4, "Level record 4"}, {5, "no challenge level 5"}}) {
        StartChallengeLevel(record);
        EXPECT_EQ(CountLogged(message), 1);
        EXPECT_EQ(Game().State(), Manager::GameState::Home);
    }
}

TEST_F(Modes, AStartBeyondTheTablePlaysItsLastRecord) {
    StartLevel(5000);
    EXPECT_EQ(LevelLabel(), "LEVEL 5000");
    EXPECT_EQ(Game().GetMaxTime(), Game().Tables().levelDataWrapper.LevelDataList.back().time);
    EXPECT_TRUE(bot.MatchPair());
}

}  // namespace
}  // namespace game
