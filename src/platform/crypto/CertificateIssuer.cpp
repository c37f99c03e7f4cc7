/*
 * Builds P-256 keys and X.509 certificates with OpenSSL and turns them into PEM text and back.
 * Create and FromPem both end with a matching key and certificate in Impl; IssueLoopbackServer
 * then signs with that pair and leaves it unchanged. CA and server certificates share one builder,
 * which switches on whether an issuer is given. OpenSSL objects sit in owning pointers, so a throw
 * from Fail midway still frees them.
 */
#include "platform/crypto/CertificateIssuer.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/OpenSslError.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace crypto {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// In seconds, the unit X509_gmtime_adj takes.
constexpr long kDay = 24 * 3600;

[[noreturn]] void Fail(std::string_view what) { throw CryptoError(detail::OpenSslErrorText(what)); }

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) Fail("cannot make a key");
    return key;
}

// Appends one extension to `cert`, parsed from OpenSSL's configuration syntax. Key identifiers are
// worked out from the certificates in the context, so `cert` must already have its public key.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) Fail("cannot make a certificate extension");
    X509_add_ext(cert, extension, -1);
    // X509_add_ext stores its own copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

// A CA certificate when `issuer` is null, else a loopback server certificate signed by it.
Cert MakeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey,
              int days) {
    Cert cert(X509_new());
    if (!cert) Fail("cannot make a certificate");
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) Fail("no random serial number");
    // Clearing the top bit keeps the DER integer positive without an extra leading zero byte: a
    // first byte of 0xC4 becomes 0x44.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    // Both times are offsets from now. Starting an hour back tolerates a peer whose clock runs
    // slightly behind; with `days` 1 the certificate spans 25 hours in total.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * kDay);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    // A CA is its own issuer, so its subject name must be filled in before it is copied as the
    // issuer name here.
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer == nullptr) {
        // pathlen:0 lets this CA sign server certificates but no further CA beneath it.
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients match the address they dialled against these names, so both the IP and the host
        // name are listed.
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid");
    }
    // Signing comes last because the signature covers all the fields above. Without an issuer key
    // the certificate's own key signs, which makes it self-signed.
    if (X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0)
        Fail("cannot sign a certificate");
    return cert;
}

// The memory belongs to the BIO, so the text is copied out before the caller frees it.
std::string Text(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string CertPem(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1) Fail("cannot write a certificate");
    return Text(bio.get());
}

// The null cipher leaves the key unencrypted in the PEM, so FromPem can read it back without a
// password.
std::string KeyPemOf(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio ||
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        Fail("cannot write a key");
    return Text(bio.get());
}

// The BIO reads the caller's characters in place, so `text` must outlive it.
Bio ReadOnly(std::string_view text) {
    Bio bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    if (!bio) Fail("out of memory");
    return bio;
}

}  // namespace

struct CertificateIssuer::Impl {
    Key key;
    Cert cert;
};

CertificateIssuer::CertificateIssuer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defaulted here, where Impl is complete, as unique_ptr needs that to delete it. A moved-from
// issuer has no Impl and can only be assigned to or destroyed.
CertificateIssuer::CertificateIssuer(CertificateIssuer&&) noexcept = default;
CertificateIssuer& CertificateIssuer::operator=(CertificateIssuer&&) noexcept = default;
CertificateIssuer::~CertificateIssuer() = default;

CertificateIssuer CertificateIssuer::Create(const std::string& commonName, int days) {
    auto impl = std::make_unique<Impl>();
    impl->key = MakeKey();
    impl->cert = MakeCert(impl->key.get(), commonName, nullptr, nullptr, days);
    return CertificateIssuer(std::move(impl));
}

CertificateIssuer CertificateIssuer::FromPem(std::string_view certificatePem,
                                             std::string_view keyPem) {
    auto impl = std::make_unique<Impl>();
    const Bio certText = ReadOnly(certificatePem);
    impl->cert.reset(PEM_read_bio_X509(certText.get(), nullptr, nullptr, nullptr));
    if (!impl->cert) Fail("cannot read the CA certificate");
    const Bio keyText = ReadOnly(keyPem);
    impl->key.reset(PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr));
    if (!impl->key) Fail("cannot read the CA key");
    // Both texts may parse and still not belong together; a mismatched key would sign certificates
    // that fail verification against this CA.
    if (X509_check_private_key(impl->cert.get(), impl->key.get()) != 1)
        Fail("the CA key is not the certificate's");
    return CertificateIssuer(std::move(impl));
}

std::string CertificateIssuer::CertificatePem() const { return CertPem(_impl->cert.get()); }

std::string CertificateIssuer::KeyPem() const { return KeyPemOf(_impl->key.get()); }

CertificateIssuer::Issued CertificateIssuer::IssueLoopbackServer(int days) const {
    const Key key = MakeKey();
    const Cert cert = MakeCert(key.get(), "127.0.0.1", _impl->cert.get(), _impl->key.get(), days);
    return {CertPem(cert.get()), KeyPemOf(key.get())};
}

}  // namespace crypto
