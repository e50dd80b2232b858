/*
 * Gives each enumeration a fixed number and packs that number with a member's index into one
 * integer key. The numbers start at -3, pass NONE at 0 and jump from SortingEnum at 8 to
 * ProductSystemAction at 10, after which they count up by one. A name inserted in the middle of a
 * run shifts those behind it, and with them the keys built from them; one added at the end shifts
 * none.
 */
#pragma once

/// Numbers for the enumerations that an annotation may name. Most belong to other apps on this SDK.

#include "engine/core/enum_names.h"

namespace sdk {

/// A member's name is the name of the enumeration that it stands for.
NAMED_ENUM(BuiltInEnumType, Quantity = -3, GameMainEvent, GameActionEvent, NONE, EffectEnum, ShopItemKey, MiscEnum,
           QuestEnum, AchievementEnum, AdsItemKey, RewardEnum, SortingEnum, ProductSystemAction = 10, ProductGameAction,
           ItemTypeEnum, InScreenPopupEnum, CustomGameCondition, ToggleEventEnum, SoundEnum, MusicEnum,
           GameRootButtonEnum, GameState, MiniPopEnum, NavigationEnum, NavigateDialogEnum, ToggleLink, ScreenEnum,
           PoolItemEnum, TextUpdateKey, DifficultyLevel, GameCheckerEnum, GlobalCallBackEnum, ParameterGameActionEnum,
           CustomPlayerDataProperty, CustomDailyDataProperty, CustomWeeklyDataProperty, CustomSessionDataProperty,
           CustomWaveDataProperty, GlobalError, SkillEnum, GameSaveKey, TutorialActionEnum, TutorialActionParam,
           TutorialEnableFlag, TutorialMiniAction, LogPlacement, LogItemType, RewardTypeFlag, RemoteConfigKey,
           TutorialSkipType, Shortcut, AnimationTriggerEnum, AnimationSequenceEnum, CustomProductEnum,
           CustomTimeSettingEnum, QuestTabEnum, UpgradeTabEnum, ShopTabEnum, TutorialButtonEnum, EventEnum,
           LocationEnum, GameLocationEnum, PlayMode, RandomItem, UnlockConditionEnum, AnimationSpriteSheetEnum,
           CurveEnum, CustomTimeTick, UnlockEquipDataEnum, CongratulationEnum, ProductIndexEventEnum, CoolDownKey,
           GcCheckerEnum, CustomPlayerArrayIntProperty, CustomDailyArrayIntProperty, CustomWeeklyArrayIntProperty,
           CustomSessionArrayIntProperty, CustomWaveArrayIntProperty, GameSaveArrayIntKey, InformEnum, SpriteListEnum,
           TutorialPopupKey, FrameworkSharedData, PlayerPrefEnum, GameSettingSharedData, FrameworkSharedObject,
           BuiltInAction, ActionLink, GameConditionMode, PlayerDataStock, CustomQuantity, SessionSharedString,
           RegisterAction, CustomDataEnumShortcut, RandomLevelType, BuiltInValidEnum, ButtonPointAction, IntroduceEnum);

class BuiltInEnumTypeHelper {
public:
    /// One number for a member of any of those enumerations.
    [[nodiscard]] static constexpr int ToUniversalKey(BuiltInEnumType builtInEnumType, int index) {
        // Width of the block of keys that one enumeration owns. Keys stay distinct only while the
        // index lies in 0 to 9999: EffectEnum (1) with index 10000 would give 20000, which is also
        // ShopItemKey (2) with index 0.
        constexpr int kKeysPerType = 10000;
        // ShopItemKey with index 5 gives 2 * 10000 + 5 = 20005. NONE yields the bare index, and
        // negative types count up from a negative base: GameActionEvent (-1) with index 5 gives
        // -9995.
        return static_cast<int>(builtInEnumType) * kKeysPerType + index;
    }
};

}  // namespace sdk
