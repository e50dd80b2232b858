#pragma once

/// What the registries need to know of types at run time.

#include <string>
#include <typeinfo>

namespace sdk {

/// With its namespaces: "sdk::AdsManager".
[[nodiscard]] std::string FullTypeName(const std::type_info& type);
/// Without them: "AdsManager".
[[nodiscard]] std::string ShortTypeName(const std::type_info& type);
[[nodiscard]] bool IsSameOrBase(const std::type_info& base, const std::type_info& derived);

}  // namespace sdk
