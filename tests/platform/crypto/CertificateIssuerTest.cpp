/*
 * Checks that a certificate authority saved as PEM can be loaded again and still issue server
 * certificates, and that unusable input is refused.
 */
#include "platform/crypto/CertificateIssuer.h"
#include "platform/crypto/CryptoError.h"

#include <gtest/gtest.h>

namespace {

TEST(CertificateIssuerTest, ReadsBackAKeptCaAndRefusesAnotherKey) {
    const auto ca = crypto::CertificateIssuer::Create("Test CA", 1);
    const auto kept = crypto::CertificateIssuer::FromPem(ca.CertificatePem(), ca.KeyPem());
    EXPECT_EQ(kept.CertificatePem(), ca.CertificatePem());
    EXPECT_NE(kept.IssueLoopbackServer(1).certificatePem.find("BEGIN CERTIFICATE"),
              std::string::npos);

    const auto other = crypto::CertificateIssuer::Create("Other CA", 1);
    // Each PEM text is valid by itself; only the mismatch between certificate and key is at fault
    // here.
    EXPECT_THROW(crypto::CertificateIssuer::FromPem(ca.CertificatePem(), other.KeyPem()),
                 crypto::CryptoError);
    EXPECT_THROW(crypto::CertificateIssuer::FromPem("no pem", ca.KeyPem()), crypto::CryptoError);
}

}  // namespace
