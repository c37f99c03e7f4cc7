#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/storage/ReadResult.h"

namespace vornhald::storage {

// A remote key-value store. A load waits under its key until the store answers; each waiting
// handler is called at most once.
class BaseCloud {
public:
    using Handler = std::function<void(ReadResult)>;

    virtual ~BaseCloud() = default;

    virtual void Save(std::string_view uniqueName, std::string_view savedData) = 0;
    virtual void Load(std::string_view uniqueName, Handler onDone) = 0;
    virtual void Remove(std::string_view uniqueName) = 0;

protected:
    // A second handler for a key that still waits fails at once and leaves the first waiting.
    void AddHandler(std::string_view key, Handler handler);
    void RemoveHandler(std::string_view key);
    // The waiting handler leaves the map before it is called, so it may wait again.
    void NotifySuccess(std::string_view key, std::string_view value);
    void NotifyFail(std::string_view key, std::string_view error);

    std::map<std::string, Handler, std::less<>> _handlers;

private:
    void Notify(std::string_view key, ReadResult result, std::string_view missingHandlerError);
};

}  // namespace vornhald::storage
