#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/storage/GameStorage.h"

namespace kestrune {

// The game's storage over the engine's preferences, secure values encrypted with AES under a
// key derived from a password and a salt. Both are settings of the secrets file, never source.
class GamePrefsStorage : public GameStorage {
public:
    // Secrets: a password of 32 hexadecimal characters, and the salt as 16 hexadecimal
    // characters (8 bytes).
    static constexpr const char* PASSWORD_SECRET = "prefsPassword";
    static constexpr const char* SALT_SECRET = "prefsSalt";
    static constexpr std::int32_t AES_ITERATIONS = 4;

    // From the process's secrets; throws std::runtime_error naming the setting that is missing
    // or malformed.
    GamePrefsStorage();
    GamePrefsStorage(std::string password, std::vector<std::uint8_t> salt);

protected:
    std::shared_ptr<vornhald::storage::ICrypter> CreateCrypter() override;
    std::shared_ptr<vornhald::storage::IStorage> CreateStorageImplementation(
        std::shared_ptr<vornhald::storage::ICrypter> crypter) override;

private:
    std::string AES_PASSWORD;
    std::vector<std::uint8_t> AES_SALT;
};

}  // namespace kestrune
