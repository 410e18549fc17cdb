#include "server/config/Certificate.h"

#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace hangars::server {
namespace {

// Players pin the certificate, so its expiry would only lock them all out.
constexpr int kValidDays = 20 * 365;
constexpr int kSerialBits = 127;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool isDone) {
    if (!isDone) throw std::runtime_error("cannot make a TLS certificate");
}

Owned<BIO> Open(const std::string& text) {
    return {BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_vfree};
}

Owned<X509> ReadCertificate(const std::string& pem) {
    return {PEM_read_bio_X509(Open(pem).get(), nullptr, nullptr, nullptr), X509_free};
}

template <class Writer>
std::string ToPem(Writer write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
    Require(memory && write(memory.get()) == 1);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

bool IsAddress(const std::string& host) {
    return Owned<ASN1_OCTET_STRING>(a2i_IPADDRESS(host.c_str()), ASN1_OCTET_STRING_free) != nullptr;
}

void AddExtension(X509& certificate, int id, const std::string& value) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, &certificate, &certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()),
                                          X509_EXTENSION_free);
    Require(extension && X509_add_ext(&certificate, extension.get(), -1) == 1);
}

void SetIdentity(X509& certificate, const std::vector<std::string>& hosts) {
    const Owned<BIGNUM> serial(BN_new(), BN_free);
    Require(serial && BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1 &&
            BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(&certificate)) != nullptr);

    X509_NAME* name = X509_get_subject_name(&certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Four Hangars server");
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) == 1 &&
            X509_set_issuer_name(&certificate, name) == 1);

    std::string names = "DNS:localhost,IP:127.0.0.1,IP:::1";
    for (const std::string& host : hosts) names += (IsAddress(host) ? ",IP:" : ",DNS:") + host;
    AddExtension(certificate, NID_subject_alt_name, names);
    // Whoever trusts this certificate trusts this server only: it cannot vouch for others.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
}

}  // namespace

Certificate Certificate::Make(const std::vector<std::string>& hosts) {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    Require(key && certificate && X509_set_version(certificate.get(), X509_VERSION_3) == 1 &&
            X509_set_pubkey(certificate.get(), key.get()) == 1);
    // Valid since yesterday, for players whose clocks are behind.
    Require(X509_time_adj_ex(X509_getm_notBefore(certificate.get()), -1, 0, nullptr) != nullptr &&
            X509_time_adj_ex(X509_getm_notAfter(certificate.get()), kValidDays, 0, nullptr) != nullptr);
    SetIdentity(*certificate, hosts);
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0);

    return {.certificatePem = ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
            .privateKeyPem = ToPem([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

void Certificate::Check() const {
    const Owned<X509> certificate = ReadCertificate(certificatePem);
    if (!certificate) throw std::runtime_error("the certificate cannot be read");

    // With a pass phrase given, OpenSSL does not ask the terminal for one.
    std::string noPassPhrase;
    const Owned<EVP_PKEY> key(
        PEM_read_bio_PrivateKey(Open(privateKeyPem).get(), nullptr, nullptr, noPassPhrase.data()),
        EVP_PKEY_free);
    if (!key) throw std::runtime_error("the private key cannot be read");
    if (X509_check_private_key(certificate.get(), key.get()) != 1) {
        throw std::runtime_error("the private key does not belong to the certificate");
    }
}

bool Certificate::IsValidFor(const std::string& host) const {
    const Owned<X509> certificate = ReadCertificate(certificatePem);
    if (!certificate) return false;
    if (IsAddress(host)) return X509_check_ip_asc(certificate.get(), host.c_str(), 0) == 1;
    return X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr) == 1;
}

}  // namespace hangars::server
