#pragma once

/// Plain records to and from JSON, without the JSON library's header. A record lists its members once:
///
///     struct LevelStar {
///         int id = 0;
///         int star = 0;
///         void Describe(JsonFields& field) { field("id", id)("star", star); }
///     };
///
/// A member may be a bool, number, enumeration, string, record, or a vector or optional of these. In reading, a
/// missing or null member keeps its default, an unknown one is ignored, a number that does not fit is clamped, and one
/// of the wrong type fails the whole text.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Reads or writes the members that a record hands it.
class JsonFields {
public:
    virtual ~JsonFields() = default;

    template <class T>
    JsonFields& operator()(std::string_view name, T& member) {
        if (EnterMember(name)) {
            Visit(member);
            Leave();
        }
        return *this;
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_floating_point_v<T>) {
            Scalar(value);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<int>(value);
            Visit(number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            std::int64_t number = value;
            Scalar(number);
            using Limits = std::numeric_limits<T>;
            value = static_cast<T>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
        } else if (BeginObject()) {
            value.Describe(*this);
        }
    }
    template <class T>
    void Visit(std::vector<T>& list) {
        list.resize(BeginArray(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            EnterElement(i);
            Visit(list[i]);
            Leave();
        }
    }
    template <class T>
    void Visit(std::optional<T>& value) {
        if (IsReading() && !value) value = T();
        if (value) Visit(*value);
    }

    /// The untyped halves of `FromJson` and `ToJson`.
    static bool Read(std::string_view text, const std::function<void(JsonFields&)>& visit, std::string* reason);
    static std::string Write(const std::function<void(JsonFields&)>& visit);

private:
    [[nodiscard]] virtual bool IsReading() const = 0;
    virtual bool BeginObject() = 0;
    virtual bool EnterMember(std::string_view name) = 0;
    virtual std::size_t BeginArray(std::size_t size) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;
    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(std::int64_t& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(std::string& value) = 0;
};

/// None when the text is not such a record; `reason` then says why.
template <class T>
[[nodiscard]] std::optional<T> FromJson(std::string_view text, std::string* reason = nullptr) {
    T record{};
    const auto visit = [&record](JsonFields& fields) { fields.Visit(record); };
    if (!JsonFields::Read(text, visit, reason)) return std::nullopt;
    return record;
}

/// Compact, with the members in the order described. An empty optional is written as null.
template <class T>
[[nodiscard]] std::string ToJson(T record) {
    return JsonFields::Write([&record](JsonFields& fields) { fields.Visit(record); });
}

}  // namespace engine
