#pragma once

#include <stdexcept>

namespace crypto {

// A cryptographic or compression operation that could not give a trustworthy result: bad key or
// IV length, bad padding, invalid Base64, a corrupt or truncated gzip stream.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace crypto
