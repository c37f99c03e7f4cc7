#include "content/cache/CacheContainer.h"

#include <stdexcept>

#include "platform/engine/core/Paths.h"

namespace kestrune::caching {

const char* ToString(CacheContainer container) {
    switch (container) {
        case CacheContainer::Player: return "Player";
        case CacheContainer::Opponents: return "Opponents";
    }
    // A name made up for an unknown value would point two values at one folder.
    throw std::invalid_argument("Unknown cache container " +
                                std::to_string(static_cast<std::int32_t>(container)));
}

std::string GetFileCacheFolder() { return engine::Paths::persistentDataPath() + "/FileCache"; }

std::string GetContainerFolder(CacheContainer container) {
    return GetFileCacheFolder() + "/" + ToString(container);
}

}  // namespace kestrune::caching
