/*
 * Turns an exception caught by CallbackGuard::Run into one log entry; with a null object the text
 * names the hook alone.
 */
#include "platform/engine/core/CallbackGuard.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"

#include <fmt/format.h>

namespace engine {

void CallbackGuard::Report(std::exception_ptr error, std::string_view hook, const Object* object) {
    const std::string where =
        object != nullptr ? fmt::format("engine exception in {} of '{}'", hook, object->name())
                          : fmt::format("engine exception in {}", hook);
    Log::Exception(error, where);
}

}  // namespace engine
