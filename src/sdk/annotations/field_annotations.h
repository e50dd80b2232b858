#pragma once

/// Annotations that tell an authoring editor how to draw a field. The running app reads none. A class gives one from a
/// static function beside the field, so that it is built only when asked for. A member is named by its text.

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "sdk/annotations/enum_list.h"

namespace sdk {

using NameList = std::vector<std::string>;

inline constexpr int kNoColor = -1;

// The titles of a list's items.

struct ArrayElementTitleAttribute {
    std::string varName;
};
using ArrayElementTitleVorelSdkAttribute = ArrayElementTitleAttribute;

struct ArrayElementTitleByNameAttribute {
    std::string KeyVarName;
};

/// A key, shown as a member of an enumeration. The two lists are paths to nested members.
struct ArrayElementIndexTitleAttribute {
    ArrayElementIndexTitleAttribute(const NameList& key, sdk::EnumList type, const NameList& index = {});

    std::string KeyVarName;
    std::string IndexVarName;
    sdk::EnumList EnumList;
};

/// The item's index, shown as a member of an enumeration.
struct ArrayElementIndexTitleAttribute2 {
    EnumList enumList;
};

// Integers shown as members of an enumeration.

struct ZundoPropertyAttribute {
    int LabelColor = kNoColor;
};

struct IndexParam : ZundoPropertyAttribute {
    explicit IndexParam(std::string indexPropertyName) : IndexPropertyName(std::move(indexPropertyName)) {}

    std::string IndexPropertyName;
};

/// The enumeration is the one at the position where `CompareValues` holds the value of another member.
struct IndexAsEnumConditionBaseAttribute : ZundoPropertyAttribute {
    IndexAsEnumConditionBaseAttribute() = default;
    /// The conditional forms have no colour of their own.
    IndexAsEnumConditionBaseAttribute(std::vector<int> compareValues, std::vector<sdk::EnumList> types,
                                      std::string propertyToCheck, int color = kNoColor);

    std::string PropertyToCheck;
    std::vector<int> CompareValues;
    std::vector<sdk::EnumList> EnumList;
};

struct IndexAsEnumMultipleAttribute : IndexAsEnumConditionBaseAttribute {
    using IndexAsEnumConditionBaseAttribute::IndexAsEnumConditionBaseAttribute;
};

struct IndexAsEnumFlagConditionAttribute : IndexAsEnumConditionBaseAttribute {
    using IndexAsEnumConditionBaseAttribute::IndexAsEnumConditionBaseAttribute;
};

/// With made-up members: one list for each prefix and its count.
struct IndexAsEnumMultipleNameAttribute : IndexAsEnumConditionBaseAttribute {
    IndexAsEnumMultipleNameAttribute(std::vector<int> compareValues, const NameList& prefixes,
                                     const std::vector<int>& counts, std::string propertyToCheck, int color = kNoColor);
};

struct IndexAsEnumConditionAttribute : ZundoPropertyAttribute {
    IndexAsEnumConditionAttribute(std::string propertyToCheck, std::vector<int> compareValues,
                                  std::vector<EnumList> types, int color = kNoColor);

    std::string PropertyToCheck;
    std::vector<int> CompareValues;
    std::vector<EnumList> EnumLists;
};

enum class EnumUse { IntAsFlags, ReactiveIntAsFlags, ReactiveIntAsMember };

template <EnumUse Use>
struct OneEnumAttribute : ZundoPropertyAttribute {
    explicit OneEnumAttribute(sdk::EnumList type, int color = kNoColor)
        : ZundoPropertyAttribute{color}, EnumList(std::move(type)) {}

    sdk::EnumList EnumList;
};
using IndexAsEnumFlagAttribute = OneEnumAttribute<EnumUse::IntAsFlags>;
using IntRxAsEnumFlagAttribute = OneEnumAttribute<EnumUse::ReactiveIntAsFlags>;
using IntRxAsEnumAttribute = OneEnumAttribute<EnumUse::ReactiveIntAsMember>;

struct IndexAsEnumAttribute : ZundoPropertyAttribute {
    explicit IndexAsEnumAttribute(sdk::EnumList type, int color = kNoColor);
    IndexAsEnumAttribute(sdk::EnumList type, bool disable, int color = kNoColor);
    /// `NONE`, or an empty name, leaves its place without a list.
    explicit IndexAsEnumAttribute(const std::vector<sdk::EnumList>& types, int color = kNoColor);

    std::vector<std::optional<sdk::EnumList>> EnumList;
    bool Disable = false;
};
using IndexAsEnumVorelSdkAttribute = IndexAsEnumAttribute;

/// Another member names the enumeration.
struct IndexAsEnumFromPropertyAttribute : ZundoPropertyAttribute {
    explicit IndexAsEnumFromPropertyAttribute(std::string propertyToCheck)
        : PropertyToCheck(std::move(propertyToCheck)) {}

    std::string PropertyToCheck;
};

NAMED_ENUM(EnumFindBy, BuiltInEnumType, Name);

/// The same, by number or by name.
struct IndexByBuiltInEnumAttribute : ZundoPropertyAttribute {
    explicit IndexByBuiltInEnumAttribute(std::string propertyToCheck,
                                         sdk::EnumFindBy findBy = sdk::EnumFindBy::BuiltInEnumType,
                                         int color = kNoColor)
        : ZundoPropertyAttribute{color}, PropertyToCheck(std::move(propertyToCheck)), EnumFindBy(findBy) {}

    std::string PropertyToCheck;
    sdk::EnumFindBy EnumFindBy;
};

struct EditEnumPointAttribute : ZundoPropertyAttribute {
    explicit EditEnumPointAttribute(int valueIndex, std::string pointPropertyName = "point")
        : ValueIndex(valueIndex), PointPropertyName(std::move(pointPropertyName)) {}

    int ValueIndex;
    std::string PointPropertyName;
};

struct IntStringAsEnumKeyAttribute : ZundoPropertyAttribute {};
struct DisplayStringAsLabelAttribute : ZundoPropertyAttribute {};
struct DisplayAsDisableAttribute : ZundoPropertyAttribute {};

// Layout and labels.

/// Draws up to three members on one line.
struct InLineAttribute {
    NameList RelativePropertyNames;
    /// Negative leaves it to the editor.
    float FirstElementWidth = -1;
};

struct LabelColorAttribute {
    float R = 0.5f, G = 0.5f, B = 0.5f;
    std::string AddName;
};

struct LabelHeaderAttribute {
    std::string text;
    float R = 0.5f, G = 0.5f, B = 0.5f;
};

struct SplitHeaderAttribute {};
/// Draws a data asset in place of the reference to it.
struct ExposedDataAssetAttribute {};

/// The label is the one at the position where `Conditions` holds the value of another member.
struct ConditionLabelAttribute {
    std::string PropertyToCheck;
    std::vector<int> Conditions;
    NameList Labels;
};

/// Shows the field only while another member holds one of the values; with `Reverse`, while it holds none.
struct ConditionalFieldAttribute {
    explicit ConditionalFieldAttribute(std::string propertyToCheck, std::vector<int> compareValues = {},
                                       bool reverse = false, bool enable = true);
    ConditionalFieldAttribute(std::string propertyToCheck, int compareValue, bool reverse = false, bool enable = true);

    std::string PropertyToCheck;
    std::vector<int> CompareValues;
    bool Enable;
    bool Reverse;
};

}  // namespace sdk
