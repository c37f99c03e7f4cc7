#pragma once

#include "platform/engine/core/Log.h"
#include "platform/json/FieldSerializer.h"

#include <fmt/format.h>

#include <string>

namespace vornhald::utils {

// Typed parsing with the engine's field reader. A failure is written to the engine log with
// the type and the whole text, then passed on to the caller unchanged.
class JsonUtility {
public:
    template <::json::detail::Record T>
    static T FromJson(const std::string& jsonString) {
        try {
            return ::json::FromJson<T>(jsonString);
        } catch (...) {
            engine::Log::Error(fmt::format("Error parsing JSON: type:[{}] source JSON:[{}]",
                                           ::json::RecordName<T>(), jsonString));
            throw;
        }
    }
};

}  // namespace vornhald::utils
