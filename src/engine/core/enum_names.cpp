/*
 * Turns the text of an enumeration's member list into name and value pairs, and searches them in
 * either direction. Each DeclaredEnum also adds its own address to one shared list as it is
 * constructed.
 */
#include "engine/core/enum_names.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

// Not a Static: it is complete before the application starts, and the same for every one.
std::vector<const DeclaredEnum*>& Registry() {
    // Built on first use, so constructors that run before `main` find it ready in whatever order
    // they come.
    static std::vector<const DeclaredEnum*> declared;
    return declared;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view typeName, std::string_view memberList) : name(typeName) {
    std::int64_t next = 0;
    for (const std::string& declaration : Split(memberList, ',')) {
        if (Trim(declaration).empty()) continue;
        const auto sides = Split(declaration, '=');
        // A member without a number takes the running count: "apple,pear=3,plum" gives 0, 3 and 4.
        if (sides.size() > 1) next = ParseInt64(sides[1]).value_or(next);
        members.push_back({std::string(Trim(sides[0])), next++});
    }
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    // When members share a value, the one declared first gives the name.
    for (const Member& member : members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return member.value;
    }
    return std::nullopt;
}

DeclaredEnum::DeclaredEnum(const std::type_info& enumType, std::string_view typeName, std::string_view memberList)
    : EnumInfo(typeName, memberList), type(enumType) {
    Registry().push_back(this);
}

const std::vector<const DeclaredEnum*>& DeclaredEnum::All() {
    return Registry();
}

}  // namespace engine
