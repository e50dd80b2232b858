// Checks a required library against the classes that the device bridge can reach.

#include <algorithm>

#include <fmt/core.h>

#include "platform/device/device_bridge.h"
#include "platform/services.h"
#include "sdk/kernel/runtime_types.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/tools/inspector/vorel_sdk_inspector.h"

namespace sdk {
namespace {

using platform::SystemClass;
using platform::SystemValue;

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    VorelSdkInspector::LogInfo(fmt::format(format, std::forward<Args>(args)...));
}

bool IsObject(const SystemValue& value) {
    return std::holds_alternative<platform::SystemObject>(value) || std::holds_alternative<std::string>(value);
}

/// Of that type, and not its empty text, false or 0.
template <class T>
bool IsSet(const SystemValue& value) {
    const T* held = std::get_if<T>(&value);
    return held && *held != T();
}

bool HasField(const SystemClass& loaded, const std::string& className, const ClassFieldRequireData& field) {
    if (!field.isBareName) Note("IsClassesExistedFields: {}, name: {}, type: {}", className, field.name, field.type);
    const SystemValue value = loaded.GetStatic(field.name);
    if (field.type == "string") return IsSet<std::string>(value);
    if (field.type == "bool") return IsSet<bool>(value);
    if (field.type == "int") return IsSet<int>(value);
    if (field.type.empty()) {
        Note("IsClassesExistedFields: {} , {} , {}", className, field.name, BoolText(!IsObject(value)));
    }
    return IsObject(value);
}

bool Answers(const SystemClass& loaded, const std::string& className, const ClassMethodRequireData& method) {
    const auto note = [&](bool last) {
        Note("IsClassesExistedMethods: {} , {} , {} , {}", className, method.name, BoolText(method.requireContext),
             BoolText(last));
    };
    note(method.isBool);
    const auto answer = loaded.CallStatic(
        method.name, method.requireContext ? SystemClass::Argument::Activity : SystemClass::Argument::None);
    if (answer.Failed()) {
        Note("IsClassesExistedMethods err: {}", answer.error);
        if (method.requireContext) return false;
    }
    const bool answered = method.isBool ? IsSet<bool>(answer.value) : IsObject(answer.value);
    note(answered);
    return answered;
}

bool IsComplete(const ClassRequireData& required) {
    Note("IsClassesExistedFields: {} , {}", required.name,
         required.fields ? FullTypeName(typeid(*required.fields)) : "");
    const auto loaded = platform::Bridge().LoadClass(required.name);
    if (!loaded) return false;
    const auto hasField = [&](const auto& field) { return HasField(*loaded, required.name, field); };
    const auto answers = [&](const auto& method) { return Answers(*loaded, required.name, method); };
    return (!required.fields || std::ranges::all_of(*required.fields, hasField)) &&
           std::ranges::all_of(required.methods, answers);
}

bool IsClassesExistedFields(const std::vector<ClassRequireData>& classes) {
    return std::ranges::all_of(classes, IsComplete);
}

bool AllLoad(const std::vector<std::string>& names) {
    return std::ranges::all_of(names, [](const auto& name) { return platform::Bridge().LoadClass(name) != nullptr; });
}

bool IsPresent(const LibRequiredData& library) {
    if (!library.classes.empty()) return IsClassesExistedFields(library.classes);
    if (library.classesName.empty()) return false;
    if (library.classesNameXOR.empty()) return AllLoad(library.classesName);
    return AllLoad(library.classesName) != AllLoad(library.classesNameXOR);
}

}  // namespace

LibRequiredDataValidateResult validateRequireLib(const LibRequiredData& library) {
    LibRequiredDataValidateResult result{.Name = library.name, .IsValid = IsPresent(library)};
    for (const LibRequiredData& dependency : library.deps) result.deps.push_back(validateRequireLib(dependency));
    return result;
}

}  // namespace sdk
