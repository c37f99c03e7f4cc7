/*
 * Passes each storage call on to the implementation in _storage, which the derived class supplies
 * through its Create methods. InitStorage must run before any other method, since none of them
 * checks _storage.
 */
#include "player/storage/GameStorage.h"

#include <utility>

#include "core/storage/ICrypter.h"

namespace kestrune {

using vornhald::storage::ISerializableData;
using vornhald::storage::ReadResult;

// Creates the crypter first, because the implementation takes it as an argument. This belongs in a
// derived constructor: while the base constructor runs, the derived overrides cannot be reached
// yet.
void GameStorage::InitStorage() { _storage = CreateStorageImplementation(CreateCrypter()); }

void GameStorage::Save(std::string_view key, std::string_view data, std::string_view userId) {
    _storage->Save(key, data, userId);
}

void GameStorage::Save(std::string_view key, const ISerializableData& data,
                       std::string_view userId) {
    _storage->Save(key, data, userId);
}

void GameStorage::SaveSecure(std::string_view key, std::string_view data, std::string_view userId) {
    _storage->SaveSecure(key, data, userId);
}

void GameStorage::SaveSecure(std::string_view key, const ISerializableData& data,
                             std::string_view userId) {
    _storage->SaveSecure(key, data, userId);
}

void GameStorage::Remove(std::string_view key, std::string_view userId) {
    _storage->Remove(key, userId);
}

void GameStorage::Load(std::string_view key, LoadCallback onDone, std::string_view userId) {
    _storage->Load(key, std::move(onDone), userId);
}

tasks::Task<ReadResult> GameStorage::LoadAsync(std::string_view key, std::string_view userId) {
    // The key and user id go on as views, not copies, so the caller's text must last as long as
    // the implementation uses it.
    return _storage->LoadAsync(key, userId);
}

void GameStorage::LoadSecure(std::string_view key, LoadCallback onDone, std::string_view userId) {
    _storage->LoadSecure(key, std::move(onDone), userId);
}

tasks::Task<ReadResult> GameStorage::LoadSecureAsync(std::string_view key,
                                                     std::string_view userId) {
    return _storage->LoadSecureAsync(key, userId);
}

}  // namespace kestrune
