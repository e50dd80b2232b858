/*
 * Turns run-time type information into readable names and searches the base classes of a type,
 * using the tables and the demangler of the C++ ABI.
 */
#include "sdk/kernel/runtime_types.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include <cxxabi.h>

namespace sdk {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching backwards from the first '<' ignores colons in template arguments:
    // "sdk::Box<sdk::Item>" gives "Box<sdk::Item>".
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The language can test an object against a type, but not one run-time type against another. The ABI lists the bases.
bool IsSameOrBase(const std::type_info& base, const std::type_info& derived) {
    if (base == derived) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&derived)) {
        return IsSameOrBase(base, *single->__base_type);
    }
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&derived)) {
        // The ABI declares __base_info with one element, but __base_count entries follow, so the
        // span takes its length from the count.
        return std::ranges::any_of(std::span(&several->__base_info[0], several->__base_count),
                                   [&base](const auto& parent) { return IsSameOrBase(base, *parent.__base_type); });
    }
    return false;
}

}  // namespace sdk
