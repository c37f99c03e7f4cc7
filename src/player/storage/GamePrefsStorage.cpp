/*
 * Builds the preferences storage and its AES crypter from a password and a salt. The default
 * constructor reads both from the secrets and checks their format, then hands them to the second
 * constructor, which keeps them and starts InitStorage; that in turn calls the two Create methods.
 */
#include "player/storage/GamePrefsStorage.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "core/config/Secrets.h"
#include "core/storage/Aes.h"
#include "core/storage/PlayerPrefsStorage.h"

namespace kestrune {

namespace {

bool IsHex(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    // Unsigned, because isxdigit is undefined for negative char values.
    for (unsigned char c : text) {
        if (!std::isxdigit(c)) return false;
    }
    return true;
}

std::string Password() {
    const std::string& password =
        vornhald::config::Secrets::Instance().Get(GamePrefsStorage::PASSWORD_SECRET);
    if (!IsHex(password, 32)) {
        throw std::runtime_error(std::string("secret ") + GamePrefsStorage::PASSWORD_SECRET +
                                 " must be 32 hexadecimal characters");
    }
    // Returned as text; unlike the salt, the hexadecimal digits are not decoded to bytes.
    return password;
}

std::vector<std::uint8_t> Salt() {
    const std::string& text =
        vornhald::config::Secrets::Instance().Get(GamePrefsStorage::SALT_SECRET);
    if (!IsHex(text, 16)) {
        throw std::runtime_error(std::string("secret ") + GamePrefsStorage::SALT_SECRET +
                                 " must be 16 hexadecimal characters (8 bytes)");
    }
    std::vector<std::uint8_t> salt;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // Two digits make one byte: "1f" becomes 31. IsHex has already ruled out digits that stoi
        // would reject.
        salt.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return salt;
}

}  // namespace

GamePrefsStorage::GamePrefsStorage() : GamePrefsStorage(Password(), Salt()) {}

// Takes both values as given, without the format checks.
GamePrefsStorage::GamePrefsStorage(std::string password, std::vector<std::uint8_t> salt)
    : AES_PASSWORD(std::move(password)), AES_SALT(std::move(salt)) {
    // Must follow the members' initialisation, since CreateCrypter reads them. Virtual calls made
    // here reach this class's overrides, not those of a class derived from it.
    InitStorage();
}

std::shared_ptr<vornhald::storage::ICrypter> GamePrefsStorage::CreateCrypter() {
    return std::make_shared<vornhald::storage::Aes>(
        vornhald::storage::Aes::AesConfig(AES_PASSWORD, AES_SALT, AES_ITERATIONS));
}

std::shared_ptr<vornhald::storage::IStorage> GamePrefsStorage::CreateStorageImplementation(
    std::shared_ptr<vornhald::storage::ICrypter> crypter) {
    return std::make_shared<vornhald::storage::PlayerPrefsStorage>(std::move(crypter));
}

}  // namespace kestrune
