#pragma once

/// Annotations that ask an authoring editor for buttons, each of which calls a method of the component by name. The
/// running app reads none.

#include "engine/core/math.h"
#include "sdk/annotations/field_annotations.h"

namespace sdk {

/// A button without a label of its own shows its method's name.
struct ButtonInspectorList {
    ButtonInspectorList(NameList methodNames, NameList buttonNames)
        : MethodNames(std::move(methodNames)), ButtonNames(std::move(buttonNames)) {}
    ButtonInspectorList(const NameList& methodNames) : ButtonInspectorList(methodNames, methodNames) {}
    ButtonInspectorList(const char* method) : ButtonInspectorList(NameList{method}) {}
    ButtonInspectorList(const char* first, const char* second) : ButtonInspectorList(NameList{first, second}) {}
    ButtonInspectorList(const char* first, const char* second, const char* third)
        : ButtonInspectorList(NameList{first, second, third}) {}

    NameList MethodNames;
    NameList ButtonNames;
};
using BaseButtonAttribute = ButtonInspectorList;

/// What a button passes to its method.
enum class ButtonArgument { None, String, Object, Vector3, Toggle, Float, FloatSlider, Vector2Int };

template <ButtonArgument Argument>
struct ButtonsPassing : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};
using MyButtonAttribute = ButtonsPassing<ButtonArgument::None>;
using MyButtonStringAttribute = ButtonsPassing<ButtonArgument::String>;
using MyButtonObjectAttribute = ButtonsPassing<ButtonArgument::Object>;
using MyButtonVector3Attribute = ButtonsPassing<ButtonArgument::Vector3>;
using MyButtonToggleAttribute = ButtonsPassing<ButtonArgument::Toggle>;
using MyButtonFloatAttribute = ButtonsPassing<ButtonArgument::Float>;
using MyButtonFloatSliderAttribute = ButtonsPassing<ButtonArgument::FloatSlider>;
using MyButtonVector2IntAttribute = ButtonsPassing<ButtonArgument::Vector2Int>;

/// Passes an integer, which may be chosen from an enumeration.
struct MyButtonIntAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
    MyButtonIntAttribute(BaseButtonAttribute buttons, EnumList type)
        : BaseButtonAttribute(std::move(buttons)), enumList(std::move(type)) {}

    std::optional<EnumList> enumList;
};

/// A row of buttons that each pass a fixed integer.
struct ButtonPresets {
    ButtonPresets(std::string prefix, std::vector<int> parameter, NameList names)
        : Prefix(std::move(prefix)), Parameter(std::move(parameter)), Names(std::move(names)) {}
    /// One for each member.
    explicit ButtonPresets(const EnumList& type) : ButtonPresets("", type.Values, type.Names) {}

    std::string Prefix;
    std::vector<int> Parameter;
    NameList Names;
};

struct MyButtonIntParameterPresetAttribute : BaseButtonAttribute, ButtonPresets {
    MyButtonIntParameterPresetAttribute(const char* method, std::string prefix, std::vector<int> parameter,
                                        NameList names = {})
        : BaseButtonAttribute(method), ButtonPresets(std::move(prefix), std::move(parameter), std::move(names)) {}
    MyButtonIntParameterPresetAttribute(const char* method, const EnumList& type)
        : BaseButtonAttribute(method), ButtonPresets(type) {}
};

/// Its buttons set the field itself.
struct MyButtonToggleEnumSelfAttribute : ButtonPresets {
    explicit MyButtonToggleEnumSelfAttribute(const EnumInfo& type) : ButtonPresets(type) {}
};

struct MyButtonToggleSelfAttribute {
    std::string WhenOn;
    std::string WhenOff;
};

/// Passes a position in a list, or a number below a count.
struct MyButtonIntPageSelectAttribute : BaseButtonAttribute {
    MyButtonIntPageSelectAttribute(BaseButtonAttribute buttons, std::string listOrCount)
        : BaseButtonAttribute(std::move(buttons)), NameOfListOrCountProperty(std::move(listOrCount)) {}

    std::string NameOfListOrCountProperty;
};

/// A button for each integer of a range.
struct MyButtonRangeAttribute : BaseButtonAttribute {
    MyButtonRangeAttribute(int from, int to, const char* method, NameList names = {}, std::string prefix = "",
                           std::string label = "")
        : MyButtonRangeAttribute({}, from, to, method, std::move(names), std::move(prefix), std::move(label)) {}
    MyButtonRangeAttribute(std::vector<Color> colors, int from, int to, const char* method, NameList names = {},
                           std::string prefix = "", std::string label = "")
        : BaseButtonAttribute(method),
          From(from),
          To(to),
          Names(std::move(names)),
          Prefix(std::move(prefix)),
          Label(std::move(label)),
          Colors(std::move(colors)) {}

    int From;
    int To;
    NameList Names;
    std::string Prefix;
    std::string Label;
    std::vector<Color> Colors;
};

}  // namespace sdk
