#pragma once

#include "platform/json/Value.h"

#include <filesystem>
#include <functional>

namespace testsupport {

// The development server's data for a test: a copy of the source tree's (the game library, the
// resources and the static files) in `folder`, with the fixtures that `change` altered. A server
// started with "--data" on it serves those fixtures.
class DevServerData {
public:
    static std::filesystem::path Copy(const std::filesystem::path& folder,
                                      const std::function<void(json::Value&)>& change);
};

}  // namespace testsupport
