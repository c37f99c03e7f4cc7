/*
 * The default data() returns one static empty string, so the reference stays valid.
 */
#include "platform/engine/web/DownloadHandler.h"

namespace engine {

DownloadHandler::~DownloadHandler() = default;

const std::string& DownloadHandler::data() const {
    static const std::string kNone;
    return kNone;
}

}  // namespace engine
