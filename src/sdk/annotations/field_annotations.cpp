/*
 * Builds the annotation objects whose constructors need more than a plain copy: paths are joined
 * into one text, prefixes become made-up lists, and single values become one-element lists. Lists
 * of compare values and of enumerations are matched by position, so their order carries meaning.
 * The constructors do not check that such lists have equal lengths.
 */
#include "sdk/annotations/field_annotations.h"

#include "engine/core/strings.h"
#include "sdk/annotations/built_in_enum_type.h"

namespace sdk {

// Nested members become a dotted path: {"reward", "id"} turns into "reward.id". An empty index
// list leaves IndexVarName empty.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const NameList& key, sdk::EnumList type,
                                                                 const NameList& index)
    : KeyVarName(Join(key, ".")), IndexVarName(Join(index, ".")), EnumList(std::move(type)) {}

// The colour is accepted but dropped, so LabelColor stays kNoColor.
IndexAsEnumConditionBaseAttribute::IndexAsEnumConditionBaseAttribute(std::vector<int> compareValues,
                                                                     std::vector<sdk::EnumList> types,
                                                                     std::string propertyToCheck, int /*color*/)
    : PropertyToCheck(std::move(propertyToCheck)),
      CompareValues(std::move(compareValues)),
      EnumList(std::move(types)) {}

IndexAsEnumMultipleNameAttribute::IndexAsEnumMultipleNameAttribute(std::vector<int> compareValues,
                                                                   const NameList& prefixes,
                                                                   const std::vector<int>& counts,
                                                                   std::string propertyToCheck, int color)
    : IndexAsEnumConditionBaseAttribute(std::move(compareValues), {}, std::move(propertyToCheck), color) {
    // Prefixes {"Wave ", "Boss "} with counts {3, 2} give "Wave 0" to "Wave 2" and "Boss 0" to
    // "Boss 1". Surplus entries in the longer list are ignored.
    for (std::size_t i = 0; i < prefixes.size() && i < counts.size(); ++i) {
        EnumList.emplace_back(prefixes[i], counts[i]);
    }
}

IndexAsEnumConditionAttribute::IndexAsEnumConditionAttribute(std::string propertyToCheck,
                                                             std::vector<int> compareValues,
                                                             std::vector<EnumList> types, int /*color*/)
    : PropertyToCheck(std::move(propertyToCheck)),
      CompareValues(std::move(compareValues)),
      EnumLists(std::move(types)) {}

IndexAsEnumAttribute::IndexAsEnumAttribute(sdk::EnumList type, int color)
    : IndexAsEnumAttribute(std::move(type), false, color) {}

// The single type becomes a list of one, so both forms store their types alike. No gap check
// happens here: even NONE is kept as a list.
IndexAsEnumAttribute::IndexAsEnumAttribute(sdk::EnumList type, bool disable, int color)
    : ZundoPropertyAttribute{color}, EnumList{std::move(type)}, Disable(disable) {}

IndexAsEnumAttribute::IndexAsEnumAttribute(const std::vector<sdk::EnumList>& types, int color)
    : ZundoPropertyAttribute{color} {
    for (const sdk::EnumList& type : types) {
        // A gap still takes up a slot, because dropping it would move later types to other
        // positions: {A, NONE, B} is stored as A, nothing, B. A list made from a prefix and a
        // count has no TypeName, so it becomes a gap here as well.
        const bool isGap = type.TypeName.empty() || type.TypeName == EnumName(BuiltInEnumType::NONE);
        EnumList.push_back(isGap ? std::nullopt : std::optional(type));
    }
}

ConditionalFieldAttribute::ConditionalFieldAttribute(std::string propertyToCheck, std::vector<int> compareValues,
                                                     bool reverse, bool enable)
    : PropertyToCheck(std::move(propertyToCheck)),
      CompareValues(std::move(compareValues)),
      Enable(enable),
      Reverse(reverse) {}

// One value is the list form with a single entry, so a reader has only CompareValues to look at.
ConditionalFieldAttribute::ConditionalFieldAttribute(std::string propertyToCheck, int compareValue, bool reverse,
                                                     bool enable)
    : ConditionalFieldAttribute(std::move(propertyToCheck), std::vector{compareValue}, reverse, enable) {}

}  // namespace sdk
