/*
 * Checks how enum types are looked up by name and their members by value, how annotations derive
 * their fields from constructor arguments, and how project settings take the keystore password
 * from the environment. The enum lookups come first because the annotations build their name lists
 * from them.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/storage/resources.h"
#include "sdk/annotations/built_in_enum_type.h"
#include "sdk/annotations/button_annotations.h"
#include "sdk/annotations/project_settings.h"
#include "support/app_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(EnumLists, NameTheMembersOfTypesThatExist) {
    EXPECT_EQ(EnumList(BuiltInEnumType::RemoteConfigKey).GetName(1), "interstitial_time_gap");
    // The argument is a member's value, not its position, so negative numbers are valid. A value
    // without a member gives an error name, and a list whose type was not found adds the type's
    // name to it.
    EXPECT_EQ(EnumList("BuiltInEnumType").GetName(-3), "Quantity");
    EXPECT_EQ(EnumList("BuiltInEnumType").GetName(9), "ErrNotFound");
    EXPECT_EQ(EnumList(BuiltInEnumType::QuestEnum).GetName(0), "ErrNotFound_QuestEnum");
    EXPECT_EQ(EnumList::GetName("TaskOutcome", 2), "Faulted");
    // The static lookup has a single answer for a missing value and for a name that is no enum.
    EXPECT_EQ(EnumList::GetName("TaskOutcome", 3), "not found");
    EXPECT_EQ(EnumList::GetName("Kernel", 0), "not found");
    EXPECT_THAT(EnumList("Lv", 3).Names, ElementsAre("Lv0", "Lv1", "Lv2"));
    EXPECT_TRUE(EnumList("Lv", 0).Found);
    EXPECT_EQ(EnumList("Lv", 0).GetName(0), "ErrNotFound_") << "a list without members names none of its values";
    EXPECT_EQ(BuiltInEnumTypeHelper::ToUniversalKey(BuiltInEnumType::RemoteConfigKey, 7), 460007);
    EXPECT_TRUE(ProjectSettings::GetType("sdk", "LogType"));
    EXPECT_FALSE(ProjectSettings::GetType("platform", "LogType"));
    EXPECT_EQ(EnumList::GetName("BuiltInFunctionTestSdk", 3), "ShowAdsIds");
    EXPECT_EQ(EnumList::GetName("ShowPopup", -1), "None");
    EXPECT_EQ(EnumList::GetName("GameMode", 2), "ChallengeMode_2");
    EXPECT_TRUE(ProjectSettings::GetType("game::Manager", "GameState"));

    // As in C++, b takes the value after a, which is 2. Both a and c are 1: the first one names
    // the value, and the repetition marks the list as not valid.
    const EnumList repeating(EnumInfo("Repeating", "a = 1, b, c = 1"));
    EXPECT_EQ(repeating.GetName(1), "a");
    EXPECT_TRUE(repeating.IsNotValid());
    EXPECT_FALSE(EnumList("LogType").IsNotValid());
}

TEST(Annotations, WorkOutTheirFieldsFromTheirArguments) {
    // NONE and the empty name leave empty places instead of being dropped, so the later list keeps
    // its index 2.
    const IndexAsEnumAttribute several(std::vector<EnumList>{BuiltInEnumType::NONE, "", "LogType"}, 3);
    EXPECT_FALSE(several.EnumList[0] || several.EnumList[1]);
    EXPECT_TRUE(several.EnumList[2]->Found);
    EXPECT_EQ(several.LabelColor, 3);

    const IndexAsEnumMultipleNameAttribute made({1, 2}, {"a", "b"}, {1, 2}, "kind", 3);
    EXPECT_THAT(made.EnumList[1].Names, ElementsAre("b0", "b1"));
    EXPECT_EQ(made.LabelColor, kNoColor);

    EXPECT_EQ(ArrayElementIndexTitleAttribute({"item", "key"}, "LogType").KeyVarName, "item.key");
    EXPECT_THAT(MyButtonAttribute("Save", "Load").ButtonNames, ElementsAre("Save", "Load"));
    EXPECT_THAT(MyButtonIntParameterPresetAttribute("Pick", "AIState").Names, ElementsAre("None", "Idle", "Play"));
}

TEST_F(AppTest, TheKeystorePasswordComesFromTheEnvironmentAndIsNeverSaved) {
    setenv("TWINPATH_KEYSTORE_PASSWORD", "open sesame", 1);
    // The constructor reads the variable, so this object keeps the password after the variable is
    // removed, while one built later finds none.
    const ProjectSettings project;
    unsetenv("TWINPATH_KEYSTORE_PASSWORD");
    EXPECT_EQ(project.keystorePassword, "open sesame");
    EXPECT_EQ(ProjectSettings().keystorePassword, ProjectSettings::kUnconfigured);

    ASSERT_TRUE(project.SaveProjectSettings(dataFolder));
    // An unreadable file gives empty text, which would pass the password check by itself.
    // Requiring the scene name as well proves that something was written.
    EXPECT_THAT(ReadFile(dataFolder + "/Assets/ProjectSettings.json").value_or(""),
                testing::AllOf(HasSubstr(R"("startSceneName":"Main")"), testing::Not(HasSubstr("sesame"))));
}

}  // namespace
}  // namespace support
