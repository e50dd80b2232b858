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

// A PEM file may have text before its certificate, as one that a tool has written with its attributes.
Certificate ReadCertificate(std::string_view bytes) {
    if (!std::in_range<int>(bytes.size())) return nullptr;
    const auto* der = reinterpret_cast<const unsigned char*>(bytes.data());
    if (Certificate parsed{d2i_X509(nullptr, &der, static_cast<long>(bytes.size()))}) return parsed;
    const Owned<BIO, BIO_free> input(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    return Certificate{input ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr) : nullptr};
}

}  // namespace

std::string HexDigest(DigestKind kind, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, AlgorithmOf(kind), nullptr)) return "";
    return fmt::format("{:02x}", fmt::join(digest.data(), digest.data() + length, ""));
}

std::optional<std::string> CertificatePublicKey(std::string_view certificate) {
    const Certificate parsed = ReadCertificate(certificate);
    const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
    if (!key) return std::nullopt;
    const unsigned char* bytes = ASN1_STRING_get0_data(key);
    return fmt::format("{:02X}", fmt::join(bytes, bytes + ASN1_STRING_length(key), ""));
}

std::optional<std::string> CertificateBytes(std::string_view certificate) {
    const Certificate parsed = ReadCertificate(certificate);
    unsigned char* bytes = nullptr;
    const int length = parsed ? i2d_X509(parsed.get(), &bytes) : -1;
    if (length < 0) return std::nullopt;
    std::string der(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    OPENSSL_free(bytes);
    return der;
}

}  // namespace engine
