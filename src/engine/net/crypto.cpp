#include "engine/net/crypto.h"

#include <array>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/core/owned.h"

namespace engine {
namespace {

using Certificate = Owned<X509, X509_free>;

const EVP_MD* AlgorithmOf(DigestKind kind) {
    switch (kind) {
        case DigestKind::Md5:
            return EVP_md5();
        case DigestKind::Sha1:
            return EVP_sha1();
        case DigestKind::Sha256:
            break;
    }
    return EVP_sha256();
}

Certificate ReadCertificate(std::string_view bytes) {
    const Owned<BIO, BIO_free> input(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    if (!input) return nullptr;
    const bool isPem = bytes.starts_with("-----BEGIN");
    return Certificate{isPem ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr)
                             : d2i_X509_bio(input.get(), nullptr)};
}

}  // namespace

std::string HexDigest(DigestKind kind, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, AlgorithmOf(kind), nullptr)) return "";
    return fmt::format("{:02x}", fmt::join(digest.data(), digest.data() + length, ""));
}

std::optional<std::string> CertificatePublicKey(std::string_view certificate) {
    if (!std::in_range<int>(certificate.size())) return std::nullopt;
    const Certificate parsed = ReadCertificate(certificate);
    const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
    if (!key) return std::nullopt;
    const unsigned char* bytes = ASN1_STRING_get0_data(key);
    return fmt::format("{:02X}", fmt::join(bytes, bytes + ASN1_STRING_length(key), ""));
}

}  // namespace engine
