/*
 * Matches the answers of a remote store to the loads that wait for them, using one map from key to
 * handler. A derived store adds the handler first and then reports success or failure under the
 * same key. Both reports go through Notify, which takes the handler out and calls it, so a second
 * report for that key finds nothing and is only logged.
 */
#include "core/storage/BaseCloud.h"

#include <utility>

#include "platform/engine/core/Log.h"

namespace vornhald::storage {

void BaseCloud::AddHandler(std::string_view key, Handler handler) {
    if (!_handlers.contains(key)) {
        _handlers.emplace(std::string(key), std::move(handler));
        return;
    }
    if (handler) {
        handler(ReadResult::Fail("BaseCloud -> AddHandler: key " + std::string(key) +
                                 " already exists!"));
    }
}

void BaseCloud::RemoveHandler(std::string_view key) {
    const auto found = _handlers.find(key);
    if (found != _handlers.end()) _handlers.erase(found);
}

void BaseCloud::NotifySuccess(std::string_view key, std::string_view value) {
    Notify(key, ReadResult::Success(std::string(value)),
           "BaseCloud -> NotifySuccess: handler not found for key: ");
}

void BaseCloud::NotifyFail(std::string_view key, std::string_view error) {
    Notify(key, ReadResult::Fail(std::string(error)),
           "BaseCloud -> NotifyFail: handler not found for key: ");
}

void BaseCloud::Notify(std::string_view key, ReadResult result,
                       std::string_view missingHandlerError) {
    const auto found = _handlers.find(key);
    if (found == _handlers.end()) {
        engine::Log::Error(std::string(missingHandlerError) + std::string(key));
        return;
    }
    // The move has to come before the erase, which destroys the stored function and invalidates
    // the iterator.
    Handler handler = std::move(found->second);
    _handlers.erase(found);
    // A load without a completion still ends its wait.
    if (handler) handler(std::move(result));
}

}  // namespace vornhald::storage
