/*
 * Computes MD5, SHA-256, HMAC-SHA1 and PBKDF2 in single OpenSSL calls. Text overloads view their
 * characters as bytes and forward to the byte versions, and the hex forms encode the finished
 * digest. Empty inputs are passed as a valid pointer with length 0, and a failed call or an
 * unexpected output length raises CryptoError.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Encoding.h"
#include "platform/crypto/OpenSslError.h"

namespace crypto {

namespace {

// OpenSSL refuses a null pointer for some empty inputs (an empty HMAC key among them).
const std::uint8_t* NonNull(ByteView data) {
    static const std::uint8_t kEmpty = 0;
    return data.empty() ? &kEmpty : data.data();
}

// PKCS5_PBKDF2_HMAC takes int lengths; a plain cast of a larger size could turn negative or cut
// the input short.
int ToInt(std::size_t size, std::string_view what) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        throw CryptoError(std::string(what) + ": input too large");
    }
    return static_cast<int>(size);
}

// N must be the output size of `type`. EVP_Digest is not told the array's capacity, so a longer
// digest would overrun it before the length is compared.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* type, ByteView data, std::string_view name) {
    std::array<std::uint8_t, N> digest{};
    unsigned int length = 0;
    if (EVP_Digest(NonNull(data), data.size(), digest.data(), &length, type, nullptr) != 1 ||
        length != N) {
        throw CryptoError(detail::OpenSslErrorText(std::string(name) + " failed"));
    }
    return digest;
}

}  // namespace

Md5Digest Md5(ByteView data) { return Digest<16>(EVP_md5(), data, "MD5"); }
Md5Digest Md5(std::string_view text) { return Md5(AsBytes(text)); }
std::string Md5Hex(ByteView data) { return HexEncode(Md5(data)); }
std::string Md5Hex(std::string_view text) { return HexEncode(Md5(text)); }

Sha256Digest Sha256(ByteView data) { return Digest<32>(EVP_sha256(), data, "SHA-256"); }
Sha256Digest Sha256(std::string_view text) { return Sha256(AsBytes(text)); }
std::string Sha256Hex(ByteView data) { return HexEncode(Sha256(data)); }
std::string Sha256Hex(std::string_view text) { return HexEncode(Sha256(text)); }

Sha1Digest HmacSha1(ByteView key, ByteView data) {
    Sha1Digest mac{};
    std::size_t length = 0;
    // The nulls select the default library context, with no property query, sub-algorithm or extra
    // parameters. Unlike EVP_Digest, this call is given the output capacity.
    const auto* result =
        EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, NonNull(key), key.size(),
                  NonNull(data), data.size(), mac.data(), mac.size(), &length);
    if (result == nullptr || length != mac.size()) {
        throw CryptoError(detail::OpenSslErrorText("HMAC-SHA1 failed"));
    }
    return mac;
}

Sha1Digest HmacSha1(std::string_view key, std::string_view data) {
    return HmacSha1(AsBytes(key), AsBytes(data));
}

// HMAC-SHA1 yields 20 bytes per block and each block costs the full iteration count: 32 bytes at
// 1000 iterations take two blocks, so 2000 rounds, with the last 8 bytes dropped.
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t keyLength) {
    if (iterations < 1) throw CryptoError("PBKDF2: the iteration count must be at least 1");
    if (keyLength == 0) throw CryptoError("PBKDF2: the key length must be at least 1");
    Bytes key(keyLength);
    // OpenSSL wants the password as char, but with an explicit length, so zero bytes inside it
    // count as data.
    const auto* passwordText = reinterpret_cast<const char*>(NonNull(password));
    if (PKCS5_PBKDF2_HMAC(passwordText, ToInt(password.size(), "PBKDF2"), NonNull(salt),
                          ToInt(salt.size(), "PBKDF2"), iterations, EVP_sha1(),
                          ToInt(keyLength, "PBKDF2"), key.data()) != 1) {
        throw CryptoError(detail::OpenSslErrorText("PBKDF2 failed"));
    }
    return key;
}

Bytes Pbkdf2HmacSha1(std::string_view password, ByteView salt, int iterations,
                     std::size_t keyLength) {
    return Pbkdf2HmacSha1(AsBytes(password), salt, iterations, keyLength);
}

}  // namespace crypto
