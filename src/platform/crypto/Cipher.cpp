/*
 * Encrypts and decrypts whole buffers with AES-256-CBC and draws random bytes, all through
 * OpenSSL. Both directions check the sizes first, then run the init, update and final steps on a
 * fresh context and trim the output to what was written. Nothing is kept between calls, and
 * failures are thrown as CryptoError.
 */
#include "platform/crypto/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <string>

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/OpenSslError.h"

namespace crypto {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// An empty view may hold a null pointer. The static byte gives OpenSSL a valid address; it is not
// read, since the length passed along is 0.
const std::uint8_t* NonNull(ByteView data) {
    static const std::uint8_t kEmpty = 0;
    return data.empty() ? &kEmpty : data.data();
}

// EVP takes the key and IV as bare pointers without lengths, so a short one would be read past its
// end.
void CheckKeyAndIv(ByteView key, ByteView iv) {
    if (key.size() != kAes256KeyLength) {
        throw CryptoError("AES-256-CBC: the key must be 32 bytes, not " +
                          std::to_string(key.size()));
    }
    if (iv.size() != kAesBlockLength) {
        throw CryptoError("AES-256-CBC: the IV must be 16 bytes, not " + std::to_string(iv.size()));
    }
}

// Room for the input plus one block, as the EVP update and final steps may need.
int CheckedLength(ByteView input) {
    // Subtracting from the limit, instead of adding to the size, cannot wrap around. With a 32-bit
    // int the largest input is 2147483631 bytes.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockLength) {
        throw CryptoError("AES-256-CBC: input too large");
    }
    return static_cast<int>(input.size());
}

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) throw CryptoError(detail::OpenSslErrorText("AES-256-CBC: no cipher context"));
    return context;
}

}  // namespace

Bytes Aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plaintext) {
    CheckKeyAndIv(key, iv);
    const int length = CheckedLength(plaintext);
    const auto context = NewContext();
    // For 20 bytes of plain text the buffer has 36: the update writes 16, the final step writes
    // the padded last block of 16, and the result is cut to 32.
    Bytes out(plaintext.size() + kAesBlockLength);
    int written = 0;
    int finalWritten = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data(), &written, NonNull(plaintext), length) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        throw CryptoError(detail::OpenSslErrorText("AES-256-CBC encryption failed"));
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

Bytes Aes256CbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext) {
    CheckKeyAndIv(key, iv);
    // Checked up front so that a wrong length is not reported as bad padding by the final step.
    if (ciphertext.empty() || ciphertext.size() % kAesBlockLength != 0) {
        throw CryptoError(
            "AES-256-CBC: the cipher text must be a positive multiple of 16 bytes, "
            "not " +
            std::to_string(ciphertext.size()));
    }
    const int length = CheckedLength(ciphertext);
    const auto context = NewContext();
    Bytes out(ciphertext.size() + kAesBlockLength);
    int written = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), out.data(), &written, ciphertext.data(), length) != 1) {
        throw CryptoError(detail::OpenSslErrorText("AES-256-CBC decryption failed"));
    }
    // The update holds back the last block, since it may contain padding. A 32-byte cipher text of
    // 20 plain bytes gives 16 from the update and 4 here.
    int finalWritten = 0;
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        // What was decrypted with a wrong key is garbage, with the right key on damaged data it
        // is part of the secret: either way it must not linger in freed memory.
        OPENSSL_cleanse(out.data(), out.size());
        // OpenSSL's error queue belongs to the thread; an entry left here could show up in the
        // report of a later, unrelated failure.
        ERR_clear_error();
        throw CryptoError("AES-256-CBC: bad padding (wrong key or damaged data)");
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    // Returns before RAND_bytes, as an empty vector may have no buffer to point to.
    if (count == 0) return bytes;
    if (count > static_cast<std::size_t>(INT_MAX)) throw CryptoError("RandomBytes: too many");
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw CryptoError(detail::OpenSslErrorText("RandomBytes failed"));
    }
    return bytes;
}

}  // namespace crypto
