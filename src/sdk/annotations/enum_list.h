#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "sdk/prelude.h"

namespace sdk {

enum class BuiltInEnumType;

/// Looks a named enumeration up: anywhere, or in one namespace or class such as "game::Manager". Null when there is
/// none.
[[nodiscard]] const EnumInfo* FindEnumeration(std::string_view name, std::optional<std::string_view> nameSpace = {});

/// The members of an enumeration, as an editor lists them.
struct EnumList {
    EnumList() = default;
    // Not explicit, so that an annotation takes a type by name, by number or as it is.
    EnumList(const char* enumTypeName);
    EnumList(BuiltInEnumType enumType);
    EnumList(const EnumInfo& enumType);
    /// Made-up members: the prefix with 0, 1 and so on.
    EnumList(std::string_view prefix, int take);

    /// Null changes nothing.
    void Reload(const EnumInfo* type);

    /// Of the first member with that value, or a text that starts with "ErrNotFound": "ErrNotFound_" and the type's
    /// name when the list has no members at all.
    [[nodiscard]] std::string GetName(int value) const;
    [[nodiscard]] std::string GetNameString(int value) const { return GetName(value); }
    [[nodiscard]] std::string GetRawName(int value) const { return GetName(value); }
    /// "not found" when there is no such enumeration or member.
    [[nodiscard]] static std::string GetName(std::string_view enumTypeName, int value);
    /// Two members share a value.
    [[nodiscard]] bool IsNotValid() const;

    std::string TypeName;
    std::vector<std::string> Names;
    std::vector<int> Values;
    bool Found = false;
};

}  // namespace sdk
