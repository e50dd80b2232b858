#include "engine/storage/prefs.h"

#include <gmock/gmock.h>

#include "sdk/prefs/player_prefs.h"
#include "sdk/prefs/zundo_serialization_extensions.h"
#include "support/app_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PersistedValues : public AppTest {
    void SetUp() override {
        Launch([] {});
    }
};

TEST_F(PersistedValues, WriteAndTellOnlyOfRealChanges) {
    std::vector<int> changes;
    PlayerPrefInt count("count");
    count.OnChanged.Connect(Owner::Application(), [&](int value) { changes.push_back(value); });
    count.SetValue(0);
    EXPECT_FALSE(count.HasKey());
    count.SetValue(5);
    count.SetBoolValue(true);
    EXPECT_EQ(PlayerPrefInt("count", 9).Value(), 5);
    count.SetBoolValue(false);
    EXPECT_THAT(changes, ElementsAre(5, 0));

    PlayerPrefString text("text", "a");
    text.SetValue("a");
    EXPECT_FALSE(text.Exist());
    text.SetValue("b");
    text.Clear();
    EXPECT_EQ(text.Value(), "a");
}

TEST_F(PersistedValues, LongsAndListsAreStoredAsTextAndSurviveDamage) {
    PlayerPrefLong("long").SetValue(-9'000'000'000);
    PlayerPrefListInt list("list", {1, 4, 1});
    EXPECT_FALSE(list.AddDistinct(4));
    EXPECT_FALSE(Prefs::HasKey("list"));
    EXPECT_TRUE(list.AddDistinct(8));
    list.Remove(1);
    Relaunch();
    EXPECT_EQ(Prefs::GetString("list"), "4,1,8");
    EXPECT_EQ(PlayerPrefLong("long").Value(), -9'000'000'000);

    Prefs::SetString("list", "");
    EXPECT_THAT(PlayerPrefListInt("list", {7}).Current(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
    Prefs::SetString("list", "1,x,3");
    EXPECT_THAT(PlayerPrefListInt("list").Current(), IsEmpty());
    EXPECT_EQ(PlayerPrefLong("list").Value(), 0);
    EXPECT_THAT(Errors(), ElementsAre("Parse err", testing::HasSubstr("not a whole number")));
}

TEST(TextForms, ADictionaryIsWholeOrNone) {
    using Forms = ZundoSerializationExtensions;
    EXPECT_THAT(Forms::DictFloatFromString("1:0.5, 10: 2").value(), ElementsAre(Pair(1, 0.5f), Pair(10, 2)));
    for (const char* bad : {"", "1", "1:2:3", "1:x", "1:2,1:3"}) EXPECT_FALSE(Forms::DictIntFromString(bad)) << bad;
}

}  // namespace
}  // namespace support
