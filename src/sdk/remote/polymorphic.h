#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/storage/json_record.h"
#include "sdk/kernel/runtime_types.h"
#include "sdk/prelude.h"

namespace sdk {

/// Reads a JSON record that is a T, or the subtype of T that its member "$type" names. The text comes from outside,
/// so it can choose only among the subtypes registered here. It also serves as a member of other records.
template <class T>
struct Polymorphic {
    template <std::derived_from<T> Subtype>
    static void RegisterSubtype(const std::string& name) {
        static_assert(std::has_virtual_destructor_v<T>);
        (*subtypes_)[name] = &Read<Subtype>;
    }

    void Describe(JsonFields& field) {
        std::string type;
        field("$type", type);
        if (const auto subtype = subtypes_->find(type); subtype != subtypes_->end()) {
            value = subtype->second(field);
        } else if (!type.empty() && type != ShortTypeName(typeid(T))) {
            Log::Error("\"{}\" is not a registered subtype of {}", type, ShortTypeName(typeid(T)));
        } else if constexpr (!std::is_abstract_v<T>) {
            value = Read<T>(field);
        }
    }

    /// Null when the text names a type that is not allowed.
    std::shared_ptr<T> value;

private:
    template <class Concrete>
    static std::shared_ptr<T> Read(JsonFields& field) {
        auto record = std::make_shared<Concrete>();
        record->Describe(field);
        return record;
    }

    static inline Static<std::map<std::string, std::shared_ptr<T> (*)(JsonFields&)>> subtypes_;
};

}  // namespace sdk
