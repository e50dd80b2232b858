/*
 * Checks the tables that carry a player forward: lands, tasks, chests, daily gifts, wheel prizes
 * and themes. NumberedTable loads a table and checks its ids, and CoinsIn checks a reward text
 * while adding to the coin estimate. The middle test turns those coins into an income per level
 * and holds it between two bounds.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/tables.h"
#include "rules/reward_text.h"

namespace content {
namespace {

/// Also checks the text.
int CoinsIn(const json& text) {
    std::map<int, int> amounts;
    const std::vector<rules::Reward> rewards = rules::ParseRewards(text.get<std::string>()).value();
    for (const auto& [type, amount] : rewards) {
        EXPECT_TRUE(type >= 0 && type <= 4 && amount > 0) << text;
        EXPECT_TRUE(amounts.emplace(type, amount).second) << text << " repeats a type";
    }
    // A reward without type 0 gives 0 here, because the map creates the missing entry.
    return amounts[0];
}

json NumberedTable(const std::string& name, const char* list) {
    json table = Table(name, list);
    int id = 0;
    for (const json& record : table) EXPECT_EQ(Int(record, "id"), ++id) << name;
    return table;
}

TEST(Progression, LandsCoverEveryLevelOnce) {
    const json lands = NumberedTable("cfbt_StarMap", "StarMapDataList");
    int last = 0;
    std::set<std::string> names;
    for (const json& land : lands) {
        // Each land starts right after the one before, the first at level 1, so no level is
        // skipped or claimed twice. A land holds 1 to 50 levels.
        EXPECT_EQ(Int(land, "min"), last + 1) << land;
        last = Int(land, "max");
        EXPECT_TRUE(last >= Int(land, "min") && last - Int(land, "min") < 50) << land;
        names.insert(land.at("name").get<std::string>());
    }
    EXPECT_EQ(last, kLevelCount);
    EXPECT_EQ(names.size(), lands.size());
}

TEST(Progression, PlayingAloneBuysABoosterEveryFewLevels) {
    constexpr double kTilesALevel = 50;
    constexpr double kStarsALevel = 2;
    const json tasks = NumberedTable("cfbt_Task", "TaskDataList");
    EXPECT_EQ(Int(tasks.at(0), "type"), 2);
    EXPECT_EQ(Int(tasks.at(1), "type"), 1);

    // The chests and the two kinds of task go round side by side.
    struct {
        double coins = 0;
        // Index 0 is for the chests, and 1 and 2 are the task types themselves, which is why the
        // type is asserted before it is used.
        double levels = 0;
    } tracks[3];
    for (const json& chest : NumberedTable("cfbt_StarChest", "ChestDataList")) {
        tracks[0].coins += CoinsIn(chest.at("rew"));
        tracks[0].levels += Int(chest, "cNum") / kStarsALevel;
    }
    for (const json& task : tasks) {
        const int type = Int(task, "type");
        ASSERT_TRUE((type == 1 || type == 2) && Int(task, "condition") > 0) << task;
        EXPECT_TRUE(rules::ParseTaskReward(task.value("rew", ""))) << task;
        tracks[type].coins += CoinsIn(task.at("rew"));
        // Type 1 counts tiles and type 2 counts levels: 500 tiles are 10 levels' worth.
        tracks[type].levels += Int(task, "condition") / (type == 1 ? kTilesALevel : 1);
    }
    double coinsALevel = 0;
    // The tracks advance together, so their rates are added up. Dividing all coins by all levels
    // would treat them as played one after another. The two bounds below leave an income between
    // 50 and 100 coins a level.
    for (const auto& track : tracks) coinsALevel += track.coins / track.levels;
    EXPECT_GT(coinsALevel * 4, 200) << "four levels should buy a shuffle";
    EXPECT_LT(coinsALevel * 2, 200) << "two should not";
}

TEST(Progression, GiftsPrizesAndThemesAreComplete) {
    const json gifts = NumberedTable("cfbt_SignIn", "DailyGiftDataList");
    EXPECT_EQ(gifts.size(), 7);
    // Called for the checks inside it; the coins are not needed.
    for (const json& gift : gifts) CoinsIn(gift.at("rew"));

    const json prizes = Table("wheel", "prizes");
    EXPECT_EQ(prizes.size(), 8);
    for (const json& prize : prizes) CoinsIn(prize);

    std::set<int> chestKinds;
    for (const json& chest : NumberedTable("cfbt_ChallengeChest", "ChallengeChestDataList")) {
        CoinsIn(chest.at("rews"));
        chestKinds.insert(Int(chest, "isHellMode"));
    }
    EXPECT_EQ(chestKinds, (std::set{0, 1}));

    // Only the first theme of a level is ever handed out.
    std::set<int> unlockLevels;
    for (const json& theme : NumberedTable("cfbt_Background", "BackgroundDataList")) {
        EXPECT_EQ(Int(theme, "buyUnlock") > 0, Int(theme, "id") != 1) << theme;
        // A level of 0 may repeat, since the insertion is then skipped, but any other level may
        // unlock just one theme.
        EXPECT_TRUE(Int(theme, "lvUnlock") == 0 || unlockLevels.insert(Int(theme, "lvUnlock")).second) << theme;
    }
}

}  // namespace
}  // namespace content
