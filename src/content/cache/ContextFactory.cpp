/*
 * Turns a context value into a newly made factory, which in turn picks the handler for the
 * loader's format.
 */
#include "content/cache/ContextFactory.h"

#include <stdexcept>

#include "content/cache/DepthMapContextFactory.h"
#include "content/cache/SpriteContextFactory.h"

namespace kestrune::caching {

std::shared_ptr<IContextFactory> ContextFactory::Create(ContextType contextType) {
    switch (contextType) {
        case ContextType::Sprite: return std::make_shared<SpriteContextFactory>();
        case ContextType::DepthMap: return std::make_shared<DepthMapContextFactory>();
    }
    // Reached by a value outside the enumeration, such as 2 cast to ContextType.
    throw std::invalid_argument("Invalid context type.");
}

}  // namespace kestrune::caching
