#pragma once

#include <memory>

#include "content/cache/ContextType.h"

namespace kestrune::caching {

class IContextFactory;

// Picks the context factory of a picture load.
class ContextFactory {
public:
    // A new factory for the context; std::invalid_argument "Invalid context type." for a value
    // that names none.
    static std::shared_ptr<IContextFactory> Create(ContextType contextType);
};

}  // namespace kestrune::caching
