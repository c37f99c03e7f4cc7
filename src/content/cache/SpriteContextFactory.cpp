/*
 * Chooses the sprite handler that the given loader can work with, as each loader rejects a handler
 * of the other format.
 */
#include "content/cache/SpriteContextFactory.h"

#include <stdexcept>
#include <typeinfo>

#include "content/cache/Jpg.h"
#include "content/cache/JpgSpriteHandler.h"
#include "content/cache/Ktx.h"
#include "content/cache/KtxSpriteHandler.h"

namespace kestrune::caching {

std::shared_ptr<IContextHandler> SpriteContextFactory::Create(const IImageLoader& imageLoader) {
    // typeid on the reference gives the object's run-time type, so a class derived from Jpg or Ktx
    // would match neither test and raise.
    const std::type_info& format = typeid(imageLoader);
    if (format == typeid(Jpg)) return std::make_shared<JpgSpriteHandler>();
    if (format == typeid(Ktx)) return std::make_shared<KtxSpriteHandler>();
    throw std::logic_error("SpriteContextFactory unsupported format");
}

}  // namespace kestrune::caching
