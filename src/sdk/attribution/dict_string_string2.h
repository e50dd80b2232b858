#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_record.h"
#include "sdk/prelude.h"

namespace sdk {

/// A map of texts that keeps its order, stored as two lists of equal length.
struct DictStringString2 {
    virtual ~DictStringString2() = default;

    /// None when the text is not such a map.
    [[nodiscard]] static std::optional<DictStringString2> Parse(std::string_view text);

    [[nodiscard]] virtual bool Exist(std::string_view key) const;
    /// Empty, with a logged error, when the key is missing.
    [[nodiscard]] virtual std::string Get(std::string_view key) const;
    virtual void Set(std::string key, std::string value);
    [[nodiscard]] int Count() const { return static_cast<int>(keys.size()); }
    /// "a:1,b:2"
    [[nodiscard]] std::string GetString() const;
    /// The same entries, in any order.
    [[nodiscard]] bool Equal(const DictStringString2& other) const;

    void Describe(JsonFields& field) { field("keys", keys)("values", values); }

    std::vector<std::string> keys;
    std::vector<std::string> values;
};

}  // namespace sdk
