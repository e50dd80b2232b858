/*
 * Turns an enumeration, given by name, number or description, into parallel lists of member names
 * and values, and answers lookups on them. The constructors for real types end in Reload, which
 * copies the members out of the description, so a list does not follow later changes. An unknown
 * name leaves the list empty with Found false, and the lookups then answer with an error text.
 */
#include "sdk/annotations/enum_list.h"

#include <algorithm>

#include <fmt/core.h>

#include "sdk/annotations/built_in_enum_type.h"
#include "sdk/kernel/runtime_types.h"
#include "sdk/widgets/sdk_extenstions.h"

// An enumeration registers itself where it is included. No scene uses these, but an editor must find theirs.
#include "sdk/annotations/test_conditional.h"
#include "sdk/attribution/user_segment.h"
#include "sdk/utilities/notifications.h"

namespace sdk {

const EnumInfo* FindEnumeration(std::string_view name, std::optional<std::string_view> nameSpace) {
    // Without a namespace the first declared enumeration of that name wins; with one, the full
    // name must match exactly, such as "game::Manager::State" for "game::Manager" and "State".
    for (const DeclaredEnum* declared : DeclaredEnum::All()) {
        if (declared->name != name) continue;
        if (!nameSpace || FullTypeName(declared->type) == fmt::format("{}::{}", *nameSpace, name)) return declared;
    }
    return nullptr;
}

EnumList::EnumList(const char* enumTypeName) : TypeName(enumTypeName) {
    Reload(FindEnumeration(TypeName));
}

EnumList::EnumList(BuiltInEnumType enumType) : EnumList(EnumName(enumType).c_str()) {}

EnumList::EnumList(const EnumInfo& enumType) : TypeName(enumType.name) {
    Reload(&enumType);
}

EnumList::EnumList(std::string_view prefix, int take) : Found(true) {
    // A take of 0 or less adds no members, yet the list still counts as found.
    for (int value = 0; value < take; ++value) {
        Names.push_back(std::string(prefix) + std::to_string(value));
        Values.push_back(value);
    }
}

void EnumList::Reload(const EnumInfo* type) {
    if (!type) return;
    Found = true;
    Names.clear();
    Values.clear();
    for (const EnumInfo::Member& member : type->members) {
        Names.push_back(member.name);
        // Names and Values must grow together, because GetName uses a position in one as an index
        // into the other.
        Values.push_back(static_cast<int>(member.value));
    }
}

std::string EnumList::GetName(int value) const {
    if (Values.empty()) return "ErrNotFound_" + TypeName;
    const auto found = std::ranges::find(Values, value);
    return found == Values.end() ? "ErrNotFound" : Names[found - Values.begin()];
}

std::string EnumList::GetName(std::string_view enumTypeName, int value) {
    const EnumList list(std::string(enumTypeName).c_str());
    // Checks for the member first, so that callers of this form get "not found" and not one of the
    // "ErrNotFound" texts.
    return std::ranges::count(list.Values, value) > 0 ? list.GetName(value) : "not found";
}

bool EnumList::IsNotValid() const {
    return SdkExtenstions::HasDuplicate(Values);
}

}  // namespace sdk
