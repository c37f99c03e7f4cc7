#pragma once

#include <memory>

namespace kestrune::caching {

class IContextHandler;
class IImageLoader;

// Picks the handler of one context for a loader's format.
class IContextFactory {
public:
    virtual ~IContextFactory() = default;

    // Raises std::logic_error for a loader of a format it does not know.
    virtual std::shared_ptr<IContextHandler> Create(const IImageLoader& imageLoader) = 0;
};

}  // namespace kestrune::caching
