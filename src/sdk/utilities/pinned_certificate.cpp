/*
 * Compares a certificate's public key with the one in the settings and accepts only an exact
 * match.
 */
#include "sdk/utilities/pinned_certificate.h"

#include "engine/host/settings.h"
#include "engine/net/crypto.h"
#include "sdk/prelude.h"

namespace sdk {

std::string AcceptAllCertificatesSignedWithASpecificKeyPublicKey::PUB_KEY() {
    return Settings::GetString("security.pinnedPublicKey");
}

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::ValidateCertificate(std::string_view certificateData) {
    const std::string expected = PUB_KEY();
    // Without the first test, an unset key would match a certificate whose key comes out empty.
    return !expected.empty() && CertificatePublicKey(certificateData) == expected;
}

}  // namespace sdk
