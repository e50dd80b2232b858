#pragma once

/// Remote values that depend on the level: {"data":[{"key":1,"value":30},{"key":10,"value":20}]} is 30 from level 1
/// and 20 from level 10.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/json_record.h"
#include "sdk/annotations/button_annotations.h"
#include "sdk/prelude.h"
#include "sdk/remote/remote_config_key.h"

namespace sdk {

struct KeyConditionBase {
    /// The first level of the row.
    int key = 0;
};

template <class T>
struct KeyCondition : KeyConditionBase {
    T value{};
    void Describe(JsonFields& field) { field("key", key)("value", value); }
};

template <class T>
struct ByLevelCollection {
    /// The value of the last row before the first that starts above `level`.
    [[nodiscard]] T ValueAt(int level, T defaultValue) const {
        for (const auto& row : data) {
            if (row.key > level) break;
            defaultValue = row.value;
        }
        return defaultValue;
    }

    void Describe(JsonFields& field) { field("data", data); }

    std::vector<KeyCondition<T>> data;
};

/// Defined for int and text.
template <class T>
struct ByLevelCollectionRemote : ByLevelCollection<T> {
    explicit ByLevelCollectionRemote(RemoteConfigKey key) : key(key) {}

    [[nodiscard]] std::string GetKey() const { return EnumName(key); }
    [[nodiscard]] std::string GetString() const;
    /// Fills the rows from the key's text. One that is not a table is reported, and leaves none.
    void Load();

    RemoteConfigKey key;
};

using IntKeyCondition = KeyCondition<int>;
using StringByCondition = KeyCondition<std::string>;
using IntByLevelCollection = ByLevelCollection<int>;
using StringByLevelCollection = ByLevelCollection<std::string>;
using IntByLevelCollectionRemote = ByLevelCollectionRemote<int>;
using StringByLevelCollectionRemote = ByLevelCollectionRemote<std::string>;

/// Shows the authors of remote values the exact text of a table.
class JsonSampleCreator final : public Component {
public:
    void LogTimeGap() const;
    /// Carries an editor's button.
    int test1 = 0;
    static MyButtonIntAttribute Test1Annotation() { return MyButtonIntAttribute("LogTimeGap"); }

    IntByLevelCollection interstitialTimeGapByLevel;
    StringByLevelCollection rewardedAdIdByLevel;
};

}  // namespace sdk
