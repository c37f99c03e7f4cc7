/*
 * Chooses the depth-map handler that matches the loader's format and makes a new one on each call.
 */
#include "content/cache/DepthMapContextFactory.h"

#include <stdexcept>
#include <typeinfo>

#include "content/cache/Jpg.h"
#include "content/cache/JpgDepthMapHandler.h"
#include "content/cache/Ktx.h"
#include "content/cache/KtxDepthMapHandler.h"

namespace kestrune::caching {

std::shared_ptr<IContextHandler> DepthMapContextFactory::Create(const IImageLoader& imageLoader) {
    // The dynamic type is compared, so a class derived from Jpg would match neither test and
    // raise.
    const std::type_info& format = typeid(imageLoader);
    if (format == typeid(Jpg)) return std::make_shared<JpgDepthMapHandler>();
    if (format == typeid(Ktx)) return std::make_shared<KtxDepthMapHandler>();
    throw std::logic_error("DepthMapContextFactory unsupported format");
}

}  // namespace kestrune::caching
