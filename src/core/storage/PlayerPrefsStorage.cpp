/*
 * Keeps texts in the engine's PlayerPrefs under a name joined from key and user id. Writes go
 * through WriteAndFlush, and secure ones are encrypted first and then take the plain path. Reads
 * meet in Read, with ReadSecure adding decryption on top. The callback and task forms of a load
 * only wrap the finished ReadResult, so both give the same outcome for the same key.
 */
#include "core/storage/PlayerPrefsStorage.h"

#include <exception>
#include <utility>

#include "core/logging/Debug.h"
#include "core/storage/ICrypter.h"
#include "core/storage/ISerializableData.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/tasks/CompletionSource.h"

namespace vornhald::storage {
namespace {

constexpr std::string_view kNoCrypterOnSave = "Can't save secure, ICrypter is null";
constexpr std::string_view kNoCrypterOnLoad = "Can't load secure, ICrypter is null";
constexpr std::string_view kCantDecrypt = "PlayerPrefsStorage -> LoadSecure: can't decrypt: ";

// Key "coins" with user "42" gives "coins42", and without a user the key is used as it is. Reads,
// writes and removals all build the name here; a different rule in one of them would miss the
// entries of the others.
std::string StoredKey(std::string_view key, std::string_view userId) {
    std::string stored(key);
    stored += userId;
    return stored;
}

// Exceptions from either step pass through, so both callers wrap this in a try.
void WriteAndFlush(const std::string& storedKey, std::string_view value) {
    engine::PlayerPrefs::SetString(storedKey, value);
    engine::PlayerPrefs::Save();
}

// The read has already run when this is called, so the Async loads block their caller for as long
// as the read takes.
tasks::Task<ReadResult> Completed(ReadResult result) {
    tasks::CompletionSource<ReadResult> source;
    source.TrySetResult(std::move(result));
    return source.Task();
}

void Report(const IStorage::LoadCallback& onDone, ReadResult result) {
    if (onDone) onDone(std::move(result));
}

}  // namespace

PlayerPrefsStorage::PlayerPrefsStorage(std::shared_ptr<ICrypter> crypter)
    : _crypter(std::move(crypter)) {}

void PlayerPrefsStorage::Save(std::string_view key, std::string_view data,
                              std::string_view userId) {
    try {
        WriteAndFlush(StoredKey(key, userId), data);
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        engine::Log::Warning("PlayerPrefs with key : " + std::string(key) + "can't saved");
    }
}

void PlayerPrefsStorage::Save(std::string_view key, const ISerializableData& data,
                              std::string_view userId) {
    // Serialize runs before the other overload enters its try, so an exception from it reaches the
    // caller and nothing is written.
    Save(key, data.Serialize(), userId);
}

void PlayerPrefsStorage::SaveSecure(std::string_view key, std::string_view data,
                                    std::string_view userId) {
    // Without a crypter nothing is written, not even as plain text, and an earlier value under the
    // key stays.
    if (!_crypter) {
        engine::Log::Error(kNoCrypterOnSave);
        return;
    }
    // Encryption finishes before Save starts, so if it raises, the stored value is untouched.
    Save(key, _crypter->Encrypt(data), userId);
}

void PlayerPrefsStorage::SaveSecure(std::string_view key, const ISerializableData& data,
                                    std::string_view userId) {
    SaveSecure(key, data.Serialize(), userId);
}

void PlayerPrefsStorage::Remove(std::string_view key, std::string_view userId) {
    const std::string storedKey = StoredKey(key, userId);
    engine::Log::Info("Clean PlayerPrefs with id : " + storedKey);
    try {
        // Since the key stays present, a later Load reports data rather than the absent value of a
        // key that was never written.
        WriteAndFlush(storedKey, {});
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
    }
}

void PlayerPrefsStorage::Load(std::string_view key, LoadCallback onDone, std::string_view userId) {
    Report(onDone, Read(key, userId));
}

tasks::Task<ReadResult> PlayerPrefsStorage::LoadAsync(std::string_view key,
                                                      std::string_view userId) {
    return Completed(Read(key, userId));
}

void PlayerPrefsStorage::LoadSecure(std::string_view key, LoadCallback onDone,
                                    std::string_view userId) {
    Report(onDone, ReadSecure(key, userId));
}

tasks::Task<ReadResult> PlayerPrefsStorage::LoadSecureAsync(std::string_view key,
                                                            std::string_view userId) {
    return Completed(ReadSecure(key, userId));
}

ReadResult PlayerPrefsStorage::Read(std::string_view key, std::string_view userId) const {
    const std::string storedKey = StoredKey(key, userId);
    try {
        if (engine::PlayerPrefs::HasKey(storedKey)) {
            return ReadResult::Success(engine::PlayerPrefs::GetString(storedKey));
        }
        const std::string missing = "Key with id " + storedKey + " not found";
        if (debugging::Debug::isDebugBuild()) {
            engine::Log::Warning(missing);
        } else {
            engine::Log::Info(missing);
        }
        // A plain key that was never written is no failure: the caller starts from defaults.
        return ReadResult::Success(std::nullopt);
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return ReadResult::Fail(failure.what());
    }
}

ReadResult PlayerPrefsStorage::ReadSecure(std::string_view key, std::string_view userId) const {
    if (!_crypter) {
        engine::Log::Error(kNoCrypterOnLoad);
        return ReadResult::Fail(std::string(kNoCrypterOnLoad));
    }
    // The crypter sees only text that was really read: a failed read goes back unchanged with its
    // own error, and an absent value is turned away before it is dereferenced.
    ReadResult stored = Read(key, userId);
    if (!stored.IsSuccess) return stored;
    // Unlike a plain load, a secure load treats a key that was never written as a failure, with
    // "null" in place of the stored text.
    if (!stored.Data) return ReadResult::Fail(std::string(kCantDecrypt) + "null");
    try {
        return ReadResult::Success(_crypter->Decrypt(*stored.Data));
    } catch (const std::exception&) {
        return ReadResult::Fail(std::string(kCantDecrypt) + *stored.Data);
    }
}

}  // namespace vornhald::storage
