/*
 * Turns text into JSON values and back, and walks those values on behalf of records. Text is
 * scanned for excess before the library parses it, since the parsed value is later handled
 * recursively. A record's visit then drives either a Reader or a Writer, each of which keeps a
 * stack of pointers into the tree whose top is the current value. Entering a member or element
 * pushes, and Leave pops, so the two must stay paired.
 */
#include "engine/storage/json.h"

#include <cfloat>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/storage/json_record.h"

namespace engine {
namespace {

/// Why a text is not safe to parse; empty when it is. Copying, comparing and printing a value all recurse, which bounds
/// its depth. An object that keeps its order is searched for each new member, which bounds its width.
std::string_view FindExcess(std::string_view text) {
    // Checked before a bracket is counted: 64 may be open at once, and the 65th is refused.
    constexpr std::size_t kMaxDepth = 64;
    constexpr int kMaxMembers = 500;
    // So far, in each list or object that is open.
    std::vector<int> members;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (members.size() == kMaxDepth) return "nested too deeply";
            members.push_back(0);
        } else if (members.empty()) {
            // Nothing is open here, so a stray closing bracket or colon must not reach the
            // vector's back. The parser refuses such text later.
            continue;
        } else if (c == ']' || c == '}') {
            // The kind of bracket is not matched, as the parser does that.
            members.pop_back();
        } else if (c == ':' && ++members.back() > kMaxMembers) {
            return "holds an object with too many members";
        }
    }
    return {};
}

// Holds pointers into the root, which must outlive it and stay unchanged.
class Reader final : public JsonFields {
public:
    explicit Reader(const Json& root) : path_{&root} {}

    [[nodiscard]] const std::string& Failure() const { return failure_; }

private:
    [[nodiscard]] bool IsReading() const override { return true; }
    bool BeginObject() override { return Expect(Here().is_object(), "an object"); }

    // Needs the current value to be an object, which BeginObject has established before a record
    // describes its members. The name kept for messages is a view of the key inside the tree.
    bool EnterMember(std::string_view name) override {
        for (const auto& [key, value] : Here().get_ref<const Json::object_t&>()) {
            if (key != name || value.is_null()) continue;
            member_ = key;
            path_.push_back(&value);
            return true;
        }
        return false;
    }

    std::size_t BeginArray(std::size_t) override { return Expect(Here().is_array(), "a list") ? Here().size() : 0; }
    void EnterElement(std::size_t index) override { path_.push_back(&Here()[index]); }
    void Leave() override { path_.pop_back(); }

    void Scalar(bool& value) override {
        if (Expect(Here().is_boolean(), "true or false")) value = Here().get<bool>();
    }
    void Scalar(std::int64_t& value) override {
        // Just below the limit of a 64-bit integer, about 9.22e18, because casting a larger double
        // is undefined. So 1e30 becomes 9200000000000000000, which Visit then clamps to the
        // member's own type, and 2.7 becomes 2.
        constexpr double kLargest = 9.2e18;
        if (!Expect(Here().is_number(), "a number")) return;
        const auto real = Here().get<double>();
        // Integers are read directly where they fit, as a double loses digits above 2^53.
        const bool isExact = Here().is_number_integer() && std::abs(real) < kLargest;
        value = isExact ? Here().get<std::int64_t>() : static_cast<std::int64_t>(std::clamp(real, -kLargest, kLargest));
    }
    void Scalar(float& value) override {
        // Starts from the present value, so that one of the wrong type leaves the member as it
        // was. The clamp comes before the cast, so 1e39 gives the largest float.
        double wide = value;
        Scalar(wide);
        value = static_cast<float>(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
    }
    void Scalar(double& value) override {
        if (Expect(Here().is_number(), "a number")) value = Here().get<double>();
    }
    void Scalar(std::string& value) override {
        if (Expect(Here().is_string(), "a text")) value = Here().get<std::string>();
    }

    [[nodiscard]] const Json& Here() const { return *path_.back(); }

    // Only the first failure is kept, and the walk goes on after it. The member named is the last
    // one entered, which Leave does not reset, hence "near" in the message.
    bool Expect(bool holds, std::string_view what) {
        if (!holds && failure_.empty()) {
            failure_ = member_.empty() ? fmt::format("expected {}", what)
                                       : fmt::format("expected {} near \"{}\"", what, member_);
        }
        return holds;
    }

    std::vector<const Json*> path_;
    std::string_view member_;
    std::string failure_;
};

// Adding a member or element may move its siblings in memory. The pointers stay good because a
// child is left before its parent gains another.
class Writer final : public JsonFields {
public:
    explicit Writer(Json& root) : path_{&root} {}

private:
    [[nodiscard]] bool IsReading() const override { return false; }
    bool BeginObject() override {
        Here() = Json::object();
        return true;
    }
    bool EnterMember(std::string_view name) override {
        // The new member starts as null and remains so if nothing is written to it, as with an
        // empty optional.
        path_.push_back(&Here()[std::string(name)]);
        return true;
    }
    std::size_t BeginArray(std::size_t size) override {
        Here() = Json::array();
        return size;
    }
    void EnterElement(std::size_t) override { path_.push_back(&Here().emplace_back()); }
    void Leave() override { path_.pop_back(); }

    void Scalar(bool& value) override { Here() = value; }
    void Scalar(std::int64_t& value) override { Here() = value; }
    // By way of its shortest text, so that 0.1f is written as 0.1 and not as the double nearest to it.
    void Scalar(float& value) override { Here() = ParseDouble(fmt::format("{}", value)).value_or(0); }
    void Scalar(double& value) override { Here() = value; }
    void Scalar(std::string& value) override { Here() = value; }

    Json& Here() { return *path_.back(); }

    std::vector<Json*> path_;
};

}  // namespace

Json ParseJson(std::string_view text, std::string* reason) {
    std::string failure(FindExcess(text));
    try {
        if (failure.empty()) return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may be long or secret.
        failure = fmt::format("not valid JSON at byte {}", error.byte);
    } catch (const Json::exception&) {
        // Such as 1e999, which is well formed but overflows a double.
        failure = "holds a number out of range";
    }
    if (reason) *reason = failure;
    return Json::value_t::discarded;
}

std::string DumpJson(const Json& value) {
    // The library's default handler would throw on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string PlainText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

// On a failure in the walk, what the visit has filled so far is left in place, so the caller must
// discard it, as FromJson does.
bool JsonFields::Read(std::string_view text, const std::function<void(JsonFields&)>& visit, std::string* reason) {
    const Json root = ParseJson(text, reason);
    if (root.is_discarded()) return false;
    Reader reader(root);
    visit(reader);
    if (reason && !reader.Failure().empty()) *reason = reader.Failure();
    return reader.Failure().empty();
}

std::string JsonFields::Write(const std::function<void(JsonFields&)>& visit) {
    Json root;
    Writer writer(root);
    visit(writer);
    return DumpJson(root);
}

}  // namespace engine
