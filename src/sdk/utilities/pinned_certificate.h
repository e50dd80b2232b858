#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// Accepts only the certificates of one server key.
class AcceptAllCertificatesSignedWithASpecificKeyPublicKey {
public:
    /// The setting "security.pinnedPublicKey", in upper-case hexadecimal. While it is empty nothing is accepted.
    [[nodiscard]] static std::string PUB_KEY();
    [[nodiscard]] static bool ValidateCertificate(std::string_view certificateData);
};

}  // namespace sdk
