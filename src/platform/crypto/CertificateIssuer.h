#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace crypto {

// A certificate authority for loopback TLS servers of our own (the test servers, the
// development server): a P-256 key and a self-signed CA certificate, which issues server
// certificates for 127.0.0.1 and localhost. Keys and certificates travel as PEM texts. Raises
// CryptoError with OpenSSL's reasons.
class CertificateIssuer {
public:
    struct Issued {
        std::string certificatePem;
        std::string keyPem;
    };

    // A new CA valid from an hour ago for `days` days.
    static CertificateIssuer Create(const std::string& commonName, int days);
    // A CA kept from an earlier run; the key must be the certificate's.
    static CertificateIssuer FromPem(std::string_view certificatePem, std::string_view keyPem);

    CertificateIssuer(CertificateIssuer&&) noexcept;
    CertificateIssuer& operator=(CertificateIssuer&&) noexcept;
    ~CertificateIssuer();

    std::string CertificatePem() const;
    std::string KeyPem() const;
    // A new key and a server certificate for IP 127.0.0.1 and DNS localhost, valid from an hour
    // ago for `days` days.
    Issued IssueLoopbackServer(int days) const;

private:
    struct Impl;
    explicit CertificateIssuer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace crypto
