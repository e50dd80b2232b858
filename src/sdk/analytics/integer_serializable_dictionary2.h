#pragma once

/// A small stored map of integers, {"keys":[4,5],"items":[2,1]}.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/json_record.h"
#include "sdk/prelude.h"

namespace sdk {

class BaseSerializableDictionary2 {
public:
    virtual ~BaseSerializableDictionary2() = default;

    virtual void ClearDict() = 0;
    [[nodiscard]] virtual bool Exist(int key) const;
    [[nodiscard]] const std::vector<int>& Keys() const { return keys_; }

protected:
    std::vector<int> keys_;
};

class IntegerSerializableDictionary2 final : public BaseSerializableDictionary2 {
public:
    IntegerSerializableDictionary2() = default;
    /// `defaultVal` is the value of a missing key, which is otherwise 0.
    explicit IntegerSerializableDictionary2(int currValue, int defaultVal = -1)
        : currentValue_(currValue), defaultValue_(defaultVal) {}

    /// A stored text that cannot be read is logged, and gives an empty map. Of lists that differ in length, the pairs
    /// that match up are kept and the rest is logged; the next `Save` writes the map whole.
    [[nodiscard]] static IntegerSerializableDictionary2 Load(std::string key);
    /// Does nothing without a `Key`.
    void Save() const;

    [[nodiscard]] bool Exist(int key) const override;
    [[nodiscard]] int Get(int key) const;
    void Set(int key, int value);
    void ClearDict() override;
    /// The entries alone.
    [[nodiscard]] IntegerSerializableDictionary2 Clone() const;

    [[nodiscard]] int Count() const { return static_cast<int>(keys_.size()); }
    [[nodiscard]] std::int64_t Sum() const;
    [[nodiscard]] std::int64_t CountValue() const { return Sum(); }
    [[nodiscard]] bool AnyValue() const { return Sum() > 0; }
    /// The largest key; -1 when there is none.
    [[nodiscard]] int Max() const;

    [[nodiscard]] int Current() const { return currentValue_; }
    void SetCurrent(int value) { currentValue_ = value; }
    /// The key of the store that the map is saved under.
    [[nodiscard]] const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

    void Describe(JsonFields& field) { field("keys", keys_)("items", items_); }

private:
    /// Cuts both lists to the pairs that match up, and logs what is cut from the store's `key`.
    void DropUnpaired(std::string_view key);

    int currentValue_ = 0;
    int defaultValue_ = 0;
    std::vector<int> items_;
    /// Where each key stands in the lists. It is learnt as keys are asked for.
    mutable std::unordered_map<int, std::size_t> dictionary_;
    std::string key_;
};

}  // namespace sdk
