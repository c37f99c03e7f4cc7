#include "DevCertificates.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace kestrune::devserver {
namespace {

namespace fs = std::filesystem;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

constexpr long kDay = 24 * 3600;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("certificates: " + what);
}

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) Fail("cannot make a key");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) Fail("cannot make a certificate extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A CA certificate when `issuer` is null, else a server certificate signed by it.
Cert MakeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey,
              long days) {
    Cert cert(X509_new());
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * kDay);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer == nullptr) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid");
    }
    if (X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0)
        Fail("cannot sign a certificate");
    return cert;
}

// Written beside the target and renamed over it when whole; keys are owner-only from the
// start.
void WritePem(const fs::path& file, X509* cert, EVP_PKEY* key) {
    const fs::path temporary = file.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          key != nullptr ? 0600 : 0644);
    if (fd < 0) Fail("cannot write " + temporary.string());
    FILE* out = ::fdopen(fd, "wb");
    if (out == nullptr) {
        ::close(fd);
        Fail("cannot write " + temporary.string());
    }
    const int ok = cert != nullptr
                       ? PEM_write_X509(out, cert)
                       : PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    const bool closed = std::fclose(out) == 0;
    if (ok == 0 || !closed) Fail("cannot write " + temporary.string());
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) Fail("cannot write " + file.string() + ": " + error.message());
}

Cert ReadCert(const fs::path& file) {
    FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) Fail("cannot read " + file.string());
    Cert cert(PEM_read_X509(in, nullptr, nullptr, nullptr));
    std::fclose(in);
    if (!cert) Fail("cannot read the certificate " + file.string());
    return cert;
}

Key ReadKey(const fs::path& file) {
    FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) Fail("cannot read " + file.string());
    Key key(PEM_read_PrivateKey(in, nullptr, nullptr, nullptr));
    std::fclose(in);
    if (!key) Fail("cannot read the key " + file.string());
    return key;
}

}  // namespace

DevCertificates DevCertificates::Prepare(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("cannot make " + folder.string() + ": " + error.message());
    ::chmod(folder.c_str(), 0700);

    DevCertificates files;
    files._caFile = folder / "ca.pem";
    files._certFile = folder / "server.pem";
    files._keyFile = folder / "server.key";
    const fs::path caKeyFile = folder / "ca.key";

    Key caKey;
    Cert ca;
    if (fs::exists(files._caFile) && fs::exists(caKeyFile)) {
        ca = ReadCert(files._caFile);
        caKey = ReadKey(caKeyFile);
        if (X509_check_private_key(ca.get(), caKey.get()) != 1)
            Fail(caKeyFile.string() + " is not the key of " + files._caFile.string());
    } else {
        caKey = MakeKey();
        ca = MakeCert(caKey.get(), "Kestrune Development CA", nullptr, nullptr, 3650);
        WritePem(caKeyFile, nullptr, caKey.get());
        WritePem(files._caFile, ca.get(), nullptr);
    }
    const Key serverKey = MakeKey();
    const Cert server = MakeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 30);
    WritePem(files._keyFile, nullptr, serverKey.get());
    WritePem(files._certFile, server.get(), nullptr);
    return files;
}

}  // namespace kestrune::devserver
