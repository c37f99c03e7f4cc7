#pragma once

#include <memory>
#include <string_view>

#include "core/storage/IStorage.h"

namespace vornhald::storage {
class ICrypter;
}

namespace kestrune {

// The game's storage: every operation goes to the storage implementation that the subclass
// makes with its crypter. C++ does not dispatch virtual calls from a base constructor, so the
// subclass's constructor calls InitStorage() once it can make both.
class GameStorage : public vornhald::storage::IStorage {
public:
    void Save(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    void Save(std::string_view key, const vornhald::storage::ISerializableData& data,
              std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, std::string_view data,
                    std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, const vornhald::storage::ISerializableData& data,
                    std::string_view userId = {}) override;
    void Remove(std::string_view key, std::string_view userId = {}) override;
    void Load(std::string_view key, LoadCallback onDone, std::string_view userId = {}) override;
    tasks::Task<vornhald::storage::ReadResult> LoadAsync(std::string_view key,
                                                         std::string_view userId = {}) override;
    void LoadSecure(std::string_view key, LoadCallback onDone,
                    std::string_view userId = {}) override;
    tasks::Task<vornhald::storage::ReadResult> LoadSecureAsync(
        std::string_view key, std::string_view userId = {}) override;

protected:
    GameStorage() = default;

    virtual std::shared_ptr<vornhald::storage::ICrypter> CreateCrypter() = 0;
    virtual std::shared_ptr<vornhald::storage::IStorage> CreateStorageImplementation(
        std::shared_ptr<vornhald::storage::ICrypter> crypter) = 0;

    // _storage = CreateStorageImplementation(CreateCrypter()).
    void InitStorage();

    std::shared_ptr<vornhald::storage::IStorage> _storage;
};

}  // namespace kestrune
