#pragma once

#include <string>
#include <string_view>

namespace vornhald::storage {

// Turns a stored value into text that cannot be read or edited on the device, and back.
class ICrypter {
public:
    virtual ~ICrypter() = default;

    virtual std::string Encrypt(std::string_view input) const = 0;
    // Raises an error for text that this crypter did not produce.
    virtual std::string Decrypt(std::string_view input) const = 0;
};

}  // namespace vornhald::storage
