/*
 * Takes the body and its type by value and moves them in.
 */
#include "platform/engine/web/UploadHandler.h"

namespace engine {

UploadHandler::UploadHandler(std::string data, std::string contentType)
    : data_(std::move(data)), contentType_(std::move(contentType)) {}

}  // namespace engine
