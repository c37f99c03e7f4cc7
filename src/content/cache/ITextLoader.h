#pragma once

#include <memory>
#include <string>

namespace kestrune::caching {

class FileCacheLayer;

// Fetches a text record for a layer in a locale.
class ITextLoader {
public:
    virtual ~ITextLoader() = default;

    virtual void Load(const std::shared_ptr<FileCacheLayer>& layer, const std::string& locale) = 0;
};

}  // namespace kestrune::caching
