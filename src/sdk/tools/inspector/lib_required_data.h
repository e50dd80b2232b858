#pragma once

/// The list of libraries that the SDK needs on the device, and the check of one against the device.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/prelude.h"

namespace engine {
class JsonFields;
}

namespace sdk {

/// A static field that must be set.
struct ClassFieldRequireData {
    std::string name;
    /// "string", "bool" or "int"; with any other, the field must hold an object.
    std::string type;
    /// The list gave only the name, as a text.
    bool isBareName = false;

    void Describe(JsonFields& field);
};

/// A static method that must answer.
struct ClassMethodRequireData {
    std::string name;
    /// It takes the current activity.
    bool requireContext = false;
    /// It must return true, rather than an object.
    bool isBool = false;

    void Describe(JsonFields& field);
};

struct ClassRequireData {
    std::string name;
    std::optional<std::vector<ClassFieldRequireData>> fields;
    std::vector<ClassMethodRequireData> methods;

    void Describe(JsonFields& field);
};

struct LibRequiredData {
    /// Keys are matched without regard to case. None, with `reason`, when the text is not such a list.
    [[nodiscard]] static std::optional<std::vector<LibRequiredData>> fromJSONArray(std::string_view json,
                                                                                   std::string* reason = nullptr);
    void Describe(JsonFields& field);

    std::string name;
    std::vector<std::string> classesName;
    /// When there are any, exactly one of the two sets of names must load.
    std::vector<std::string> classesNameXOR;
    /// When there are any, they alone decide.
    std::vector<ClassRequireData> classes;
    std::vector<LibRequiredData> deps;
};

struct LibRequiredDataValidateResult {
    std::string Name;
    /// Whatever became of the dependencies.
    bool IsValid = false;
    std::vector<LibRequiredDataValidateResult> deps;
};

[[nodiscard]] LibRequiredDataValidateResult validateRequireLib(const LibRequiredData& library);

}  // namespace sdk
