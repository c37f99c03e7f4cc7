#pragma once

#include <functional>
#include <string_view>

#include "core/storage/ReadResult.h"
#include "platform/tasks/Task.h"

namespace vornhald::storage {

class ISerializableData;

// Small texts kept between runs, plain or encrypted. A value is stored under the key directly
// followed by the user id (no separator; no user id is the empty one). Everything runs on the
// caller's thread: callbacks are called, and tasks are complete, before the call returns.
class IStorage {
public:
    using LoadCallback = std::function<void(ReadResult)>;

    virtual ~IStorage() = default;

    virtual void Save(std::string_view key, std::string_view data,
                      std::string_view userId = {}) = 0;
    virtual void Save(std::string_view key, const ISerializableData& data,
                      std::string_view userId = {}) = 0;
    virtual void SaveSecure(std::string_view key, std::string_view data,
                            std::string_view userId = {}) = 0;
    virtual void SaveSecure(std::string_view key, const ISerializableData& data,
                            std::string_view userId = {}) = 0;
    // Leaves the key present with the empty value.
    virtual void Remove(std::string_view key, std::string_view userId = {}) = 0;
    // An empty `onDone` still reads, and reports nothing.
    virtual void Load(std::string_view key, LoadCallback onDone, std::string_view userId = {}) = 0;
    virtual tasks::Task<ReadResult> LoadAsync(std::string_view key,
                                              std::string_view userId = {}) = 0;
    virtual void LoadSecure(std::string_view key, LoadCallback onDone,
                            std::string_view userId = {}) = 0;
    virtual tasks::Task<ReadResult> LoadSecureAsync(std::string_view key,
                                                    std::string_view userId = {}) = 0;
};

}  // namespace vornhald::storage
