#pragma once

/// Enumerations whose members' names are known at run time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

struct EnumInfo {
    struct Member {
        std::string name;
        std::int64_t value = 0;
    };

    /// `members` is the text between the braces: names, each with an optional `= decimal`.
    EnumInfo(std::string_view typeName, std::string_view memberList);

    /// The number in decimal when no member has it.
    [[nodiscard]] std::string NameOf(std::int64_t value) const;
    [[nodiscard]] std::optional<std::int64_t> ValueOf(std::string_view memberName) const;

    std::string name;
    std::vector<Member> members;
};

/// What the two macros below leave behind. Each enters itself in `All` before `main` starts.
struct DeclaredEnum : EnumInfo {
    DeclaredEnum(const std::type_info& enumType, std::string_view typeName, std::string_view memberList);
    DeclaredEnum(const DeclaredEnum&) = delete;
    DeclaredEnum& operator=(const DeclaredEnum&) = delete;

    /// Every named enumeration of the program.
    [[nodiscard]] static const std::vector<const DeclaredEnum*>& All();

    const std::type_info& type;
};

/// Declares `enum class Name { ... }` in a namespace, with its names:  NAMED_ENUM(Fruit, apple, pear = 3, plum);
#define NAMED_ENUM(Name, ...)                                                             \
    enum class Name { __VA_ARGS__ };                                                      \
    inline const ::engine::DeclaredEnum k##Name##Info{typeid(Name), #Name, #__VA_ARGS__}; \
    inline const ::engine::EnumInfo& DescribeEnum(Name) {                                 \
        return k##Name##Info;                                                             \
    }                                                                                     \
    static_assert(true)

/// The same in a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                                             \
    enum class Name { __VA_ARGS__ };                                                             \
    static inline const ::engine::DeclaredEnum k##Name##Info{typeid(Name), #Name, #__VA_ARGS__}; \
    friend const ::engine::EnumInfo& DescribeEnum(Name) {                                        \
        return k##Name##Info;                                                                    \
    }                                                                                            \
    static_assert(true)

template <class Enum>
[[nodiscard]] std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <class Enum>
[[nodiscard]] std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
