#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/storage/IStorage.h"

namespace vornhald::storage {

class ICrypter;

// IStorage over the engine's preference storage, flushed to disk on every save and remove.
// Storage failures on save and remove are logged, never raised; on load they become a failed
// ReadResult. Secure values go through the crypter; without one, secure saves are dropped and
// secure loads fail.
class PlayerPrefsStorage : public IStorage {
public:
    explicit PlayerPrefsStorage(std::shared_ptr<ICrypter> crypter = nullptr);

    void Save(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    void Save(std::string_view key, const ISerializableData& data,
              std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, std::string_view data,
                    std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, const ISerializableData& data,
                    std::string_view userId = {}) override;
    void Remove(std::string_view key, std::string_view userId = {}) override;
    void Load(std::string_view key, LoadCallback onDone, std::string_view userId = {}) override;
    tasks::Task<ReadResult> LoadAsync(std::string_view key, std::string_view userId = {}) override;
    void LoadSecure(std::string_view key, LoadCallback onDone,
                    std::string_view userId = {}) override;
    tasks::Task<ReadResult> LoadSecureAsync(std::string_view key,
                                            std::string_view userId = {}) override;

private:
    ReadResult Read(std::string_view key, std::string_view userId) const;
    ReadResult ReadSecure(std::string_view key, std::string_view userId) const;

    std::shared_ptr<ICrypter> _crypter;
};

}  // namespace vornhald::storage
