#pragma once

/// Digests and certificates. Bytes go in as a string; hexadecimal text comes out.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DigestKind { Md5, Sha1, Sha256 };

/// In lower case. Empty when the system's policy forbids that digest.
[[nodiscard]] std::string HexDigest(DigestKind kind, std::string_view bytes);

/// The public key of an X.509 certificate, given as DER or PEM, in upper case. None when it is not a certificate.
[[nodiscard]] std::optional<std::string> CertificatePublicKey(std::string_view certificate);

/// The DER bytes of an X.509 certificate given as DER or PEM. None when it is not a certificate.
[[nodiscard]] std::optional<std::string> CertificateBytes(std::string_view certificate);

}  // namespace engine
