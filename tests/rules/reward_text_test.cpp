/*
 * Checks that reward and id texts become values and that malformed text is refused whole.
 */
#include "rules/reward_text.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

TEST(RewardText, ChestsAndTasksReadOddCodesDifferently) {
    // Code 6 becomes 4 in a list, while the single-reward parser below reads 6 as 0 and leaves 4
    // as it is.
    EXPECT_EQ(ParseRewards("0|100, 6|3,9|1"), (std::vector<Reward>{{0, 100}, {4, 3}, {9, 1}}));
    EXPECT_EQ(ParseTaskReward("6|3"), (Reward{0, 3}));
    EXPECT_EQ(ParseTaskReward("4|2"), (Reward{4, 2}));
    EXPECT_EQ(ParseIds("7|8|12"), (std::vector{7, 8, 12}));
}

TEST(RewardText, MalformedTextGivesNothing) {
    for (const char* text : {"", "1", "1|", "|1", "1|2|3", "1|2,", "a|1", "1|2x", "0|-5", "0|99999999999"}) {
        EXPECT_FALSE(ParseRewards(text)) << text;
        EXPECT_FALSE(ParseTaskReward(text)) << text;
    }
}

}  // namespace
}  // namespace rules
